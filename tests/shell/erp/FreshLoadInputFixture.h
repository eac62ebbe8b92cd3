#pragma once

// The frame on the screen driven by real input (FrameInput), beside a second board on the
// same database that shows what a fresh load of a view shows, and through which a peer
// changes items. Parameter: the engine.

#include "FrameInputFixture.h"
#include "FreshLoadOracle.h"

#include <string>

class FreshLoadInput : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_fresh.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings));
    }
    void TearDown() override
    {
        m_fresh.Close();
        FrameInput::TearDown();
    }

    void ExpectFreshLoad(const std::string &what) { m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what); }

    FreshLoadOracle m_fresh;
};
