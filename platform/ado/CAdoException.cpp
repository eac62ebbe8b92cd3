#include "platform/ado/CAdoException.h"

CAdoException::CAdoException(std::string sqlState, std::string message)
    : std::runtime_error(sqlState + ": " + message)
    , m_sqlState(std::move(sqlState))
    , m_message(std::move(message))
{
}
