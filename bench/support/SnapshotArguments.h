#pragma once

// What the picture programs share: reading their numeric arguments and finding the demo
// database's ODBC configuration when they run from the repository root.

// Reads a whole decimal number between low and high; false (value unchanged) otherwise.
bool ReadNumber(const char *text, int low, int high, int &value);

// Points ODBCINI and ODBCSYSINI at var/odbc (made by the set-up command) unless the
// environment already names an ODBC configuration.
void UseProjectOdbcFiles();
