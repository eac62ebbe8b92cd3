#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QEventLoop;
struct xcb_connection_t;

// The clipboard while another program owns it, on an X display. Every question to that
// program (the formats it offers, the data of one format) is a request that it answers from
// its own event loop: late while it is busy, never while it hangs or is stopped. The
// toolkit's own read waits for that answer without running this program's event loop, for
// seconds per question, and asks again for a list of formats it was not given. Here each
// question goes to the owner once per content of the clipboard, and the answer is kept for
// that content; a caller waits for it at most as long as it says, with the event loop
// running, so that the windows keep painting (user input waits until the answer or the
// time is up). An answer that comes after everyone stopped waiting is kept all the same,
// and the listener is told. User-interface thread only.
class CForeignClipboard : public QObject, public QAbstractNativeEventFilter
{
public:
    // What came of a read of the first format the owner offers.
    enum class Outcome {
        Read,           // the bytes of one of the formats
        NotOffered,     // the owner offers none of them
        NotRead,        // one is or may be offered, but its data did not come in time or is unusable
        ContentChanged, // the clipboard changed hands while waiting: ask again
    };
    struct Result
    {
        Outcome outcome = Outcome::NotOffered;
        int index = -1; // of the type read
        QByteArray bytes;
    };

    // How long a question waits for an answer not yet given: until a fixed time, or, when
    // afterAskingMs is not negative, until that long after the owner was first asked it.
    struct Patience
    {
        QDeadlineTimer until;
        int afterAskingMs = -1;
    };

    // Made as a child of the clipboard; works only when the application runs on X (Usable).
    explicit CForeignClipboard(QObject *clipboard);
    ~CForeignClipboard() override;

    bool Usable() const { return m_connection != nullptr; }
    // Whenever an answer arrives, also one that nobody waits for any more.
    void SetAnswerListener(std::function<void()> listener) { m_answered = std::move(listener); }

    // The clipboard's content may have changed: what its owner said belongs to the old
    // content. When another program owns the new content, its list of formats is asked for
    // at once, while that program most likely still answers.
    void ContentChanged(bool foreignOwner);

    // Whether the owner offers the type: none while it has not said within the patience.
    std::optional<bool> Offers(const QString &type, const Patience &patience, bool &contentChanged);
    // The data of the first of the types the owner offers, waiting for it with patience.
    Result Read(const QStringList &types, const Patience &patience);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    enum class Reply { Unasked, Awaited, Given, Refused, Unusable };
    struct Answer
    {
        Reply reply = Reply::Unasked;
        QByteArray bytes;
        QDeadlineTimer asked; // when the owner was asked
    };
    enum class WaitEnd { Answered, TimeUp, ContentChanged };

    std::uint32_t Atom(const QString &name);
    void Ask(std::uint32_t target);
    bool ListsTarget(std::uint32_t target) const;
    QDeadlineTimer DeadlineOf(const std::vector<std::uint32_t> &targets, const Patience &patience) const;
    void TakeAnswer(std::uint32_t target, std::uint32_t property);
    WaitEnd Wait(const QDeadlineTimer &deadline);
    void DropRequestor();

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_clipboardAtom = 0;
    std::uint32_t m_targetsAtom = 0;
    std::uint32_t m_incrAtom = 0;
    QHash<QString, std::uint32_t> m_atoms;
    // The window the answers about the current content come to: a new one for each
    // content, so that a late answer about an old content is never taken for the new one.
    std::uint32_t m_requestor = 0;
    QHash<std::uint32_t, Answer> m_answers;
    unsigned long m_content = 0;
    unsigned long m_answerCount = 0;
    std::vector<QEventLoop *> m_waits;
    std::function<void()> m_answered;
};
