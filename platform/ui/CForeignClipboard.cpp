#include "platform/ui/CForeignClipboard.h"

#include "platform/ui/CWaitCursor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

// The most a record's data may take, in 32-bit units of the property read (1 MiB). A larger
// answer, or one the owner hands over in pieces (INCR), is no record of this program.
constexpr std::uint32_t kMaxLongs = 1u << 18;

} // namespace

CForeignClipboard::CForeignClipboard(QObject *clipboard) : QObject(clipboard)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_clipboardAtom = Atom(QStringLiteral("CLIPBOARD"));
    m_targetsAtom = Atom(QStringLiteral("TARGETS"));
    m_incrAtom = Atom(QStringLiteral("INCR"));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The filter takes itself off the event dispatcher; the requestor window goes with the
// connection.
CForeignClipboard::~CForeignClipboard() = default;

std::uint32_t CForeignClipboard::Atom(const QString &name)
{
    const auto known = m_atoms.constFind(name);
    if (known != m_atoms.constEnd())
        return *known;
    const QByteArray bytes = name.toLatin1();
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(bytes.size()), bytes.constData()),
        nullptr);
    const std::uint32_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    if (atom != XCB_ATOM_NONE)
        m_atoms.insert(name, atom);
    return atom;
}

void CForeignClipboard::DropRequestor()
{
    if (m_requestor != 0) {
        xcb_destroy_window(m_connection, m_requestor);
        xcb_flush(m_connection);
        m_requestor = 0;
    }
    m_answers.clear();
}

void CForeignClipboard::ContentChanged(bool foreignOwner)
{
    if (!Usable())
        return;
    ++m_content;
    DropRequestor();
    for (QEventLoop *loop : m_waits)
        loop->quit();
    if (foreignOwner)
        Ask(m_targetsAtom);
}

void CForeignClipboard::Ask(std::uint32_t target)
{
    Answer &answer = m_answers[target];
    if (answer.reply != Reply::Unasked)
        return;
    if (m_requestor == 0) {
        m_requestor = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // The answer is put into a property of the target's name on the requestor window.
    xcb_convert_selection(m_connection, m_requestor, m_clipboardAtom, target, target, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    answer.reply = Reply::Awaited;
    answer.asked = QDeadlineTimer::current();
}

QDeadlineTimer CForeignClipboard::DeadlineOf(const std::vector<std::uint32_t> &targets, const Patience &patience) const
{
    if (patience.afterAskingMs < 0)
        return patience.until;
    // The latest question decides: each has had its time once the latest has.
    std::optional<QDeadlineTimer> asked;
    for (std::uint32_t target : targets) {
        const Answer answer = m_answers.value(target);
        if (answer.reply == Reply::Awaited && (!asked || answer.asked.deadlineNSecs() > asked->deadlineNSecs()))
            asked = answer.asked;
    }
    return asked.value_or(QDeadlineTimer::current()) + patience.afterAskingMs;
}

bool CForeignClipboard::ListsTarget(std::uint32_t target) const
{
    const QByteArray list = m_answers.value(m_targetsAtom).bytes;
    const auto *atoms = reinterpret_cast<const std::uint32_t *>(list.constData());
    const qsizetype count = list.size() / static_cast<qsizetype>(sizeof(std::uint32_t));
    return std::find(atoms, atoms + count, target) != atoms + count;
}

bool CForeignClipboard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr * /*result*/)
{
    if (m_requestor == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
    // Answers to the windows of earlier contents are the toolkit's to ignore.
    if (notify->requestor != m_requestor)
        return false;
    TakeAnswer(notify->target, notify->property);
    return true;
}

void CForeignClipboard::TakeAnswer(std::uint32_t target, std::uint32_t property)
{
    const auto found = m_answers.find(target);
    if (found == m_answers.end() || found->reply != Reply::Awaited)
        return;
    if (property == XCB_ATOM_NONE) {
        found->reply = Reply::Refused;
    } else {
        // Read and delete the property the owner wrote: a question to the X server, which
        // answers at once.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 1, m_requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxLongs),
            nullptr);
        if (!reply || reply->type == XCB_ATOM_NONE || reply->type == m_incrAtom || reply->bytes_after != 0) {
            found->reply = Reply::Unusable;
            xcb_delete_property(m_connection, m_requestor, property);
            xcb_flush(m_connection);
        } else {
            found->reply = Reply::Given;
            found->bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        }
        std::free(reply);
    }
    ++m_answerCount;
    for (QEventLoop *loop : m_waits)
        loop->quit();
    if (m_answered)
        m_answered();
}

CForeignClipboard::WaitEnd CForeignClipboard::Wait(const QDeadlineTimer &deadline)
{
    if (deadline.hasExpired())
        return WaitEnd::TimeUp;
    const unsigned long content = m_content;
    const unsigned long answers = m_answerCount;
    QEventLoop loop;
    QTimer timeUp;
    timeUp.setSingleShot(true);
    timeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeUp.start(std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)));
    m_waits.push_back(&loop);
    {
        CWaitCursor cursor;
        // Paint and timer events go on; what the user does waits for the answer.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    m_waits.erase(std::find(m_waits.begin(), m_waits.end(), &loop));
    if (m_content != content)
        return WaitEnd::ContentChanged;
    return m_answerCount != answers ? WaitEnd::Answered : WaitEnd::TimeUp;
}

std::optional<bool> CForeignClipboard::Offers(const QString &type, const Patience &patience, bool &contentChanged)
{
    contentChanged = false;
    const std::uint32_t target = Atom(type);
    if (target == XCB_ATOM_NONE)
        return false;
    for (;;) {
        const Reply list = m_answers.value(m_targetsAtom).reply;
        if (list == Reply::Given)
            return ListsTarget(target);
        if (m_answers.value(target).reply == Reply::Given)
            return true;
        // An owner that does not list its formats is no copy of this program.
        if (list == Reply::Refused || list == Reply::Unusable)
            return false;
        Ask(m_targetsAtom);
        switch (Wait(DeadlineOf({m_targetsAtom}, patience))) {
        case WaitEnd::Answered: continue;
        case WaitEnd::TimeUp: return std::nullopt;
        case WaitEnd::ContentChanged: contentChanged = true; return std::nullopt;
        }
    }
}

CForeignClipboard::Result CForeignClipboard::Read(const QStringList &types, const Patience &patience)
{
    std::vector<std::uint32_t> targets;
    for (const QString &type : types)
        targets.push_back(Atom(type));
    // The first type whose data came, in the order of the types.
    const auto firstGiven = [&]() -> Result {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Answer answer = m_answers.value(targets[i]);
            if (targets[i] != XCB_ATOM_NONE && answer.reply == Reply::Given)
                return {Outcome::Read, static_cast<int>(i), answer.bytes};
        }
        return {Outcome::NotRead, -1, {}};
    };
    for (;;) {
        // Once the owner listed its formats, only those are asked for; before, the data of
        // each type is asked for at once (an owner refuses a type it does not offer).
        const bool listed = m_answers.value(m_targetsAtom).reply == Reply::Given;
        bool awaited = false;
        bool notRead = false;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i] == XCB_ATOM_NONE || (listed && !ListsTarget(targets[i])))
                continue;
            Ask(targets[i]);
            const Answer answer = m_answers.value(targets[i]);
            switch (answer.reply) {
            case Reply::Given:
                // An earlier type still awaited comes first.
                if (!awaited)
                    return {Outcome::Read, static_cast<int>(i), answer.bytes};
                break;
            case Reply::Awaited: awaited = true; break;
            // Refused although listed: the owner could not hand over what it offers.
            case Reply::Refused: notRead = notRead || listed; break;
            case Reply::Unusable: notRead = true; break;
            case Reply::Unasked: break;
            }
        }
        if (!awaited)
            return {notRead ? Outcome::NotRead : Outcome::NotOffered, -1, {}};
        switch (Wait(DeadlineOf(targets, patience))) {
        case WaitEnd::Answered: continue;
        case WaitEnd::TimeUp: return firstGiven();
        case WaitEnd::ContentChanged: return {Outcome::ContentChanged, -1, {}};
        }
    }
}
