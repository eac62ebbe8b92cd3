#pragma once

// CRecordList<T>: the list of plain record values with one built-in cursor that
// every record list of the model derives from (CServiceOrderList,
// CServiceEmployeeList, CChangeKeyList, ...). It is the class library's CList
// with these additions:
//
// - GetFirst(out) puts the cursor on the head and continues as GetNext;
//   GetNext(out) answers 0 at the end, otherwise moves the cursor on, copies the
//   element just passed into out and answers 1. Because the cursor has already
//   moved on, the element just handed out may be removed during a walk.
// - Removing the element under the cursor moves the cursor on to the next
//   element first, so the cursor never points at a removed element.
// - Copy(other), the copy constructor and assignment copy every element in
//   order; copying a list onto itself leaves it as it is. A copy starts with its
//   cursor at the end.
// - FindWithCursor walks from the head with the cursor and copies the first
//   element that matches into the caller's record; FindPositionIf looks up a
//   position without touching the cursor.
//
// A derived list adds its named operations (AddOrder, FindEmployee, ...) on top
// of these; every removal of the class library's list keeps the cursor sound.

#include "platform/afx/CList.h"

#include <utility>

template<typename T>
class CRecordList : public CList<T>
{
    using Base = CList<T>;

public:
    static constexpr int DefaultBlockSize = 10;

    CRecordList() : Base(DefaultBlockSize) {}
    CRecordList(const CRecordList &other) : Base(other) {}
    CRecordList(CRecordList &&other) noexcept : Base(std::move(other)) { other.m_cursor = nullptr; }
    CRecordList &operator=(const CRecordList &other)
    {
        if (this != &other) {
            Base::operator=(other);
            m_cursor = nullptr;
        }
        return *this;
    }
    CRecordList &operator=(CRecordList &&other) noexcept
    {
        if (this != &other) {
            Base::operator=(std::move(other));
            m_cursor = nullptr;
            other.m_cursor = nullptr;
        }
        return *this;
    }
    ~CRecordList() override = default;

    // Empties this list and appends copies of the other list's elements in order.
    // Copying a list onto itself changes nothing.
    void Copy(const CRecordList &other)
    {
        if (this == &other)
            return;
        Base::RemoveAll();
        for (POSITION pos = other.GetHeadPosition(); pos;)
            Base::AddTail(other.Base::GetNext(pos));
    }

    // Cursor walk with copies: 1 and the element, or 0 at the end.
    int GetFirst(T &out)
    {
        m_cursor = Base::GetHeadPosition();
        return GetNext(out);
    }
    int GetNext(T &out)
    {
        if (!m_cursor)
            return 0;
        out = Base::GetNext(m_cursor);
        return 1;
    }
    // The same walk handing out a pointer to the element inside the list; it stays
    // valid until that element is removed.
    int GetFirstPointer(T *&out)
    {
        m_cursor = Base::GetHeadPosition();
        return GetNextPointer(out);
    }
    int GetNextPointer(T *&out)
    {
        if (!m_cursor) {
            out = nullptr;
            return 0;
        }
        out = &Base::GetNext(m_cursor);
        return 1;
    }
    // Puts the cursor on the tail and copies the tail into out; 0 when empty.
    int GetLast(T &out)
    {
        m_cursor = Base::GetTailPosition();
        if (!m_cursor)
            return 0;
        out = Base::GetAt(m_cursor);
        return 1;
    }
    // The position of the element that the next GetNext delivers (none at the end).
    POSITION GetCursor() const { return m_cursor; }
    void SetCursor(POSITION pos) { m_cursor = pos; }

    // The class library's position walk stays available next to the cursor walk.
    using Base::GetNext;

    // Walks from the head with the cursor; at the first element for which
    // matches(element) holds, copies it into probe and answers 1 (the cursor then
    // stands after it); 0 when none matches, probe unchanged.
    template<typename Predicate>
    int FindWithCursor(T &probe, Predicate matches)
    {
        T *element = nullptr;
        for (int more = GetFirstPointer(element); more; more = GetNextPointer(element)) {
            if (matches(*element)) {
                probe = *element;
                return 1;
            }
        }
        return 0;
    }

    // Position of the first element from start (the head when none) for which
    // matches(element) holds; none when there is none. The cursor is not moved.
    template<typename Predicate>
    POSITION FindPositionIf(Predicate matches, POSITION start = nullptr) const
    {
        for (POSITION pos = start ? start : Base::GetHeadPosition(); pos;) {
            const POSITION current = pos;
            if (matches(Base::GetNext(pos)))
                return current;
        }
        return nullptr;
    }

protected:
    // Whatever removes the element under the cursor moves the cursor on first, so the
    // cursor never points at a removed element.
    void OnRemoving(POSITION pos) override
    {
        if (pos && pos == m_cursor)
            Base::GetNext(m_cursor);
    }
    void OnRemovingAll() override { m_cursor = nullptr; }

private:
    POSITION m_cursor = nullptr;
};
