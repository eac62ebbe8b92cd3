#pragma once

// The large demo company in a new SQLite file, reached through a private ODBC configuration
// under the temporary folder (<temp>/<folderName>, data source dsn). Made once per process;
// the process then works in that folder, so the error log lands there too.
void PrepareLargeDemoDatabase(const char *dsn, const char *folderName);
