/*
 * Holds the items, the pick and the scroll position, and announces changes to them through
 * changed(). The clips are wired on entering a face, since each face has its own.
 */
#include "ui/account/DropDown.h"

void DropDown::setItems(const QList<Item>& items)
{
    gotoAndStop(Face::Closed);
    m_items = items;
    m_selected = -1;
    m_firstShown = 0;
    emit changed();
}

QStringList DropDown::labels() const
{
    QStringList labels;
    for (const Item& item : m_items)
        labels.append(item.label);
    return labels;
}

void DropDown::frameEntered()
{
    if (shows(Face::Closed))
        return child("opener")->on(Input::Click, "open", [this] { gotoAndStop(Face::Open); });

    child("outside")->on(Input::Click, "close", [this] { gotoAndStop(Face::Closed); });
    child("earlier")->on(Input::Click, "scroll", [this] { scrollBy(-m_pageSize); });
    child("later")->on(Input::Click, "scroll", [this] { scrollBy(m_pageSize); });
    // Rows are numbered from 0 without gaps; the first missing one ends the loop.
    for (int row = 0; Clip* clip = child(QString("row%1").arg(row)); ++row)
        clip->on(Input::Click, "pick", [this, row] { pick(m_firstShown + row); });
}

void DropDown::pick(int index)
{
    m_selected = index;
    emit changed();
    gotoAndStop(Face::Closed);
    // Sent last, so that a listener already finds the new selectedItem().
    dispatch(Input::Change);
}

void DropDown::scrollBy(int rows)
{
    // Keeps the last page full: with 12 items and pages of 5, going on from 5 stops at 7, not 10.
    // A list shorter than a page stays at 0.
    m_firstShown = std::max(0, std::min(m_firstShown + rows, int(m_items.size()) - m_pageSize));
    emit changed();
}
