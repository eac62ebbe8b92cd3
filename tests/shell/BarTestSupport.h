#pragma once

#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/CWnd.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CSelectionBar.h"

#include <gtest/gtest.h>

#include <memory>

// Reference lists small enough to read in a test: centres, areas and skills A, B, C;
// configurations CFG1 to CFG3 ("Configuration n"); availability types in list order
// WORK, HOLI, ABS (not alphabetical); the current settings "DEMO" and a second record
// "OTHER" in the settings list.
void FillReferenceLists(CPlandoraDoc &doc);

// Runs the bar's refill routine of a view mode.
void RefillFor(CSelectionBar &bar, ViewMode mode);

// A window that holds a bar, a document without start-up and a scripted message box.
class BarTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CWnd m_host;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};
