#pragma once

// Everything a run of the scheduling assistant needs, copied on the user
// interface thread when a job starts, so that the worker never reads the
// document or the settings: the login values, the database dialect, the
// assistant settings of the current user settings, and how the run reports
// to the planner and is cut short.

#include "platform/afx/CString.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

struct CAssistantContext
{
    // Login values of the document.
    CString login;
    CString password;
    CString dataSource;
    CString database;
    int dialect = 0; // 2: Oracle

    // Settings fields of the current user settings.
    CString zefEngineMachine; // engine machine; empty: this computer
    CString zefpath;          // folder of the wizard program
    CString scse;             // service centres, "^" code list
    CString sase;             // service areas, "^" code list

    // This computer's name; empty: asked of the system when needed.
    CString hostName;

    // How long one call on the engine may take; a hung engine ends the run
    // with the failure message once it passes.
    std::chrono::milliseconds callTimeout{60000};
    // TCP port of the engine's server on another machine.
    std::uint16_t enginePort = 47310;

    // Shows one message to the planner (string id, full text); the run waits
    // until it is shown or answered. Null: messages are dropped.
    std::function<void(int stringId, const CString &text)> showMessage;

    // Set by whoever owns the run (the job registry at exit, a cancelled
    // job): the run ends the wizard it started and ends without reading an
    // answer.
    std::shared_ptr<std::atomic<bool>> cancelFlag;

    bool IsCancelled() const { return cancelFlag && cancelFlag->load(); }
};
