#pragma once

#include "widgets/lists/CListWidgeItem.h"

#include <memory>

/// Null for an item of any other class, and for a row that is being destroyed.
inline CListWidgeItem *asRow(QTreeWidgetItem *item)
{
    return dynamic_cast<CListWidgeItem *>(item);
}

/// What QPointer is for objects: a pointer to a row that becomes null when the row is deleted.
/// GUI thread only.
class RowPointer
{
public:
    RowPointer() = default;
    RowPointer(CListWidgeItem *row) : m_row(row ? row->m_self : nullptr) {}

    CListWidgeItem *get() const { return m_row.lock().get(); }
    operator CListWidgeItem *() const { return get(); }
    CListWidgeItem *operator->() const { return get(); }

private:
    std::weak_ptr<CListWidgeItem> m_row;
};
