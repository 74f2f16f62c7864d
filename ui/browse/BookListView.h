#pragma once

#include "core/model/CatalogueModels.h"
#include "ui/browse/DragView.h"

class BookCoverListView;

/// The book carousel: seven covers of the current course, which a drag turns by one book.
class BookListView : public DragView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bookCount READ bookCount NOTIFY turned)
    Q_PROPERTY(int middleBook READ middleBook NOTIFY turned)

public:
    // These are shared, so only one carousel may be on the screen at a time.

    /// Each position holds the cover that is in, or on its way to, that slot.
    static inline QList<BookCoverListView*> coverList;
    /// The middle book's index in the course.
    static inline int currentIndex = 0;
    /// True from the start of a step until the first cover has arrived.
    static inline bool isMove = false;

    int bookCount() const { return int(m_bookList.size()); }
    int middleBook() const { return currentIndex; }

signals:
    void turned();

protected:
    void init() override;
    void OnDragMove(const InputEvent&) override {}
    void OnDragEnd(const InputEvent& event) override;

private:
    void initData();
    void step(bool isLeft);
    /// The book index wraps round the course.
    BookCoverListView* addCover(int slot, int bookIndex);
    void setIndex();

    QList<BookModel> m_bookList;
};
