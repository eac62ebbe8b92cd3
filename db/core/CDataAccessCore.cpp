#include "db/core/CDataAccessCore.h"

#include "db/core/OdbcConnectionString.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

namespace {

constexpr const char *OpenCommunicationLog = " OpenCommunication: ";
constexpr const char *ChangeSettingsLog = " ChangeSettingsForDatabase: ";
constexpr const char *GetCompanyLog = " GetCompany: ";

// A driver message must never carry the password into the error log, even where a driver
// repeats the connection string in its text.
CString WithoutPassword(CString message, const CString &password)
{
    if (!password.IsEmpty()) {
        message.Replace(OdbcConnectionString::QuoteValue(password), "***");
        message.Replace(password, "***");
    }
    return message;
}

} // namespace

CDataAccessCore::CDataAccessCore()
    : m_pConnection(std::make_unique<CAdoConnection>())
{
}

CDataAccessCore::~CDataAccessCore() = default;

void CDataAccessCore::SetDialect(int dialect)
{
    m_dialect = dialect;
}

int CDataAccessCore::GetDialect() const
{
    return m_dialect;
}

int CDataAccessCore::OpenCommunication(CUserSettings, CString user, CString password, CString dataSource,
                                       CString database, CString platform)
{
    dataSource.Trim();
    user.TrimRight();
    password.TrimRight();
    database.Trim();

    try {
        if (!OdbcConnectionString::IsValidDsn(dataSource))
            throw CAdoException("IM002", "Data source name is empty or holds a character that ODBC does not "
                                         "allow in a data source name: \"" + dataSource.Str() + "\"");
        CAdoConnection &connection = Connection();
        connection.Open(OdbcConnectionString::Build(dataSource, user, password));
        if (platform == "1") {
            connection.PutDefaultDatabase(database);
        } else if (platform == "0") {
            ExecuteCommand(SchemaStatement(database));
        }
        m_commandTimeout = static_cast<int>(connection.GetCommandTimeout());
        return 1;
    } catch (const CAdoException &error) {
        LogMessage(OpenCommunicationLog, WithoutPassword(error.Description(), password), true);
        if (m_pConnection && m_pConnection->GetState() == CAdoConnection::adStateOpen)
            m_pConnection->Close();
        return 0;
    }
}

void CDataAccessCore::SetDialectPieces()
{
    m_sqlN = "N";
    m_sqlTimestampFormat = "%Y-%m-%d %H:%M:%S";
    m_sqlDateFormat = "%Y-%m-%d";
    if (IsSqlServer()) {
        m_sqlTimestamp = "{Ts ";
        m_sqlDate = "{d ";
        m_sqlTime = "{t ";
        m_sqlClose = "}";
    } else {
        m_sqlTimestamp = "TO_DATE(";
        m_sqlDate = "TO_CHAR(";
        m_sqlTime = "TO_DATE(";
        m_sqlClose = ", 'yyyy-mm-dd HH24:MI:SS')";
    }
}

// The Oracle schema switch takes the name as an identifier, not as a literal: only a plain
// identifier goes into it, anything else fails before a statement is sent.
CString CDataAccessCore::SchemaStatement(const CString &database) const
{
    if (!OdbcConnectionString::IsPlainIdentifier(database))
        throw CAdoException("3F000", "Schema name is not a plain identifier: \"" + database.Str() + "\"");
    return "ALTER SESSION SET CURRENT_SCHEMA = " + database;
}

int CDataAccessCore::ChangeSettingsForDatabase(CString database)
{
    SetDialectPieces();
    return Guarded(ChangeSettingsLog, [&] {
        if (!database.IsEmpty()) {
            if (IsSqlServer())
                Connection().PutDefaultDatabase(database);
            else
                ExecuteCommand(SchemaStatement(database));
        }
        if (IsSqlServer())
            ExecuteCommand("SET ANSI_WARNINGS OFF");
    });
}

int CDataAccessCore::GetCompany(int *company)
{
    return Guarded(GetCompanyLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT * FROM tsparameters");
        rows->MoveFirst();
        *company = StringToInt(rows->GetText("comp"));
        rows->Close();
    });
}
