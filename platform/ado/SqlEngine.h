#pragma once

// The database engine behind a connection, as the driver names it. Only SQLite and
// PostgreSQL connections get the dialect bridge; every other engine receives the
// statements unchanged.
enum class SqlEngine { Other, SQLite, PostgreSQL };
