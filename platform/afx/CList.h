#pragma once

#include <utility>

// Opaque position of an element in a CList; nullptr is "no position" (past either end).
struct CListPosition;
using POSITION = CListPosition *;

// Doubly linked list of values, the class library's list template. Elements are stored by
// value; AddHead/AddTail/InsertBefore/InsertAfter copy. A POSITION stays valid until its
// element is removed. Copying copies every element; self-assignment is safe.
//
// A derived list that keeps positions of its own (a cursor) overrides OnRemoving and
// OnRemovingAll: every way of taking elements out calls them first, so such a position can
// be moved off an element before it goes, whichever removal the caller uses.
template<typename T>
class CList
{
public:
    CList() = default;
    explicit CList(int /*blockSize: allocation hint, not needed here*/) {}
    CList(const CList &other)
    {
        try {
            AppendCopies(other);
        } catch (...) {
            RemoveAll();
            throw;
        }
    }
    CList(CList &&other) noexcept { Swap(other); }
    CList &operator=(const CList &other)
    {
        if (this != &other) {
            CList copy(other);
            OnRemovingAll();
            Swap(copy);
        }
        return *this;
    }
    CList &operator=(CList &&other) noexcept
    {
        if (this != &other) {
            RemoveAll();
            Swap(other);
        }
        return *this;
    }
    virtual ~CList() { RemoveAll(); }

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Head and tail; the list must not be empty.
    T &GetHead() { return m_head->value; }
    const T &GetHead() const { return m_head->value; }
    T &GetTail() { return m_tail->value; }
    const T &GetTail() const { return m_tail->value; }

    POSITION AddHead(const T &value) { return InsertNode(new Node{value, nullptr, m_head}); }
    POSITION AddTail(const T &value) { return InsertNode(new Node{value, m_tail, nullptr}); }
    // Takes the value over instead of copying it.
    POSITION AddTail(T &&value) { return InsertNode(new Node{std::move(value), m_tail, nullptr}); }
    // Appends copies of all elements of another list (self-append safe).
    void AddTail(const CList &other)
    {
        CList copy(other);
        for (Node *n = copy.m_head; n; n = n->next)
            AddTail(n->value);
    }

    // Remove and return the first or last element; the list must not be empty.
    T RemoveHead()
    {
        OnRemoving(GetHeadPosition());
        T value = std::move(m_head->value);
        Unlink(m_head);
        return value;
    }
    T RemoveTail()
    {
        OnRemoving(GetTailPosition());
        T value = std::move(m_tail->value);
        Unlink(m_tail);
        return value;
    }
    void RemoveAt(POSITION pos)
    {
        OnRemoving(pos);
        Unlink(ToNode(pos));
    }
    void RemoveAll()
    {
        OnRemovingAll();
        Node *n = m_head;
        while (n) {
            Node *next = n->next;
            delete n;
            n = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_head); }
    POSITION GetTailPosition() const { return ToPos(m_tail); }
    // Return the element at pos and move pos to the next (previous) one, nullptr at the end.
    T &GetNext(POSITION &pos)
    {
        Node *n = ToNode(pos);
        pos = ToPos(n->next);
        return n->value;
    }
    const T &GetNext(POSITION &pos) const
    {
        Node *n = ToNode(pos);
        pos = ToPos(n->next);
        return n->value;
    }
    T &GetPrev(POSITION &pos)
    {
        Node *n = ToNode(pos);
        pos = ToPos(n->prev);
        return n->value;
    }
    const T &GetPrev(POSITION &pos) const
    {
        Node *n = ToNode(pos);
        pos = ToPos(n->prev);
        return n->value;
    }
    T &GetAt(POSITION pos) { return ToNode(pos)->value; }
    const T &GetAt(POSITION pos) const { return ToNode(pos)->value; }
    void SetAt(POSITION pos, const T &value) { ToNode(pos)->value = value; }

    // Insert next to pos; a null pos inserts at the head (InsertBefore) or tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, const T &value)
    {
        if (!pos)
            return AddHead(value);
        Node *at = ToNode(pos);
        return InsertNode(new Node{value, at->prev, at});
    }
    POSITION InsertAfter(POSITION pos, const T &value)
    {
        if (!pos)
            return AddTail(value);
        Node *at = ToNode(pos);
        return InsertNode(new Node{value, at, at->next});
    }

    // Moves the element at pos of the other list into this one before at (a null at: to the
    // tail) without copying it: its address, and so any pointer to it, stays the same, and
    // pos becomes its position here. The other list must not be this one.
    POSITION MoveBefore(POSITION at, CList &other, POSITION pos)
    {
        other.OnRemoving(pos);
        Node *node = ToNode(pos);
        other.Detach(node);
        Node *target = at ? ToNode(at) : nullptr;
        node->prev = target ? target->prev : m_tail;
        node->next = target;
        return InsertNode(node);
    }

    // Position of the first element equal to value after startAfter (from the head when
    // startAfter is null), or nullptr.
    POSITION Find(const T &value, POSITION startAfter = nullptr) const
    {
        Node *n = startAfter ? ToNode(startAfter)->next : m_head;
        for (; n; n = n->next) {
            if (n->value == value)
                return ToPos(n);
        }
        return nullptr;
    }
    // Position of the element with the zero-based index, or nullptr when out of range.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node *n = m_head;
        while (index-- > 0)
            n = n->next;
        return ToPos(n);
    }

protected:
    // Called just before the element at pos is taken out of the list.
    virtual void OnRemoving(POSITION /*pos*/) {}
    // Called just before every element is taken out (RemoveAll, assignment).
    virtual void OnRemovingAll() {}

private:
    struct Node
    {
        T value;
        Node *prev;
        Node *next;
    };

    static Node *ToNode(POSITION pos) { return reinterpret_cast<Node *>(pos); }
    static POSITION ToPos(Node *node) { return reinterpret_cast<POSITION>(node); }

    POSITION InsertNode(Node *n)
    {
        if (n->prev)
            n->prev->next = n;
        else
            m_head = n;
        if (n->next)
            n->next->prev = n;
        else
            m_tail = n;
        ++m_count;
        return ToPos(n);
    }
    void Unlink(Node *n)
    {
        Detach(n);
        delete n;
    }
    // Takes the node out of the chain without destroying it.
    void Detach(Node *n)
    {
        if (n->prev)
            n->prev->next = n->next;
        else
            m_head = n->next;
        if (n->next)
            n->next->prev = n->prev;
        else
            m_tail = n->prev;
        --m_count;
    }
    void AppendCopies(const CList &other)
    {
        for (Node *n = other.m_head; n; n = n->next)
            AddTail(n->value);
    }
    void Swap(CList &other) noexcept
    {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_count, other.m_count);
    }

    Node *m_head = nullptr;
    Node *m_tail = nullptr;
    int m_count = 0;
};
