#pragma once

#include "platform/stage/Clip.h"

/// A drop-down list. It sends `Input::Change` when the user picks an item.
class DropDown : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropDownListBase)
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    /// -1 while nothing is picked.
    Q_PROPERTY(int selectedIndex MEMBER m_selected NOTIFY changed)
    /// A list of more items than this is shown a page at a time.
    Q_PROPERTY(int pageSize MEMBER m_pageSize NOTIFY changed)
    Q_PROPERTY(int firstShown MEMBER m_firstShown NOTIFY changed)

public:
    struct Item {
        QString label;
        QString data;
    };

    /// Replaces the items and picks none.
    void setItems(const QList<Item>& items);
    QStringList labels() const;
    /// Empty while nothing is picked.
    Item selectedItem() const { return m_items.value(m_selected); }

signals:
    void changed();

protected:
    void frameEntered() override;

private:
    enum class Face { Closed = 1, Open };

    void pick(int index);
    void scrollBy(int rows);

    QList<Item> m_items;
    int m_selected = -1;
    int m_pageSize = 1;
    int m_firstShown = 0;
};
