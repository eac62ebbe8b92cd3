#pragma once

// The shared secret of a TCP listener: one line of text in a file that only its owner may
// read or write. Both sides read it; the client sends it first on a new connection and the
// server closes a connection whose first message does not carry it, before any call.

#include <string>

class AutomationSecret
{
public:
    // Shorter secrets are refused: they are too easily guessed.
    static constexpr std::size_t MinimumLength = 16;
    static constexpr std::size_t MaximumLength = 4096;

    // The variable that names the secret file of both sides.
    static constexpr const char *FileVariable = "PLANDORA_COM_SECRET_FILE";

    // The secret in the file (trailing blanks and line ends removed). False, with the
    // reason, when the file cannot be read, is not a regular file owned by this user, can
    // be read or written by the group or others, or holds too short a secret.
    static bool Read(const std::string &path, std::string &secret, std::string &errorText);
    // The secret of the file the variable names; true with an empty secret when the
    // variable is not set.
    static bool ReadConfigured(std::string &secret, std::string &errorText);
    // Compares in a time that does not depend on where the texts differ.
    static bool Matches(const std::string &expected, const std::string &offered);
};
