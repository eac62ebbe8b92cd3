#pragma once

// The large demo company in a new SQLite file, reached through a private ODBC configuration
// under the temporary folder (<temp>/<folderName>, data source dsn). Made once per process;
// the process then works in that folder, so the error log lands there too. The folder is the
// process's until it ends: a second process that asks for it while the first runs is refused
// (std::runtime_error); processes run side by side need TMPDIR folders of their own.
void PrepareLargeDemoDatabase(const char *dsn, const char *folderName);
