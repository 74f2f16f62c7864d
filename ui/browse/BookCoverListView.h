#pragma once

#include "core/ResLoader.h"
#include "core/model/CatalogueModels.h"
#include "platform/stage/Clip.h"

/// One cover of the carousel. It moves from slot to slot, and turns over to show its syllabus icons.
class BookCoverListView : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(BookCoverBase)

public:
    static constexpr int slotCount = 7;
    static constexpr int middleSlot = 3;

    /// A cover that is about to enter starts one slot beyond either end.
    static std::unique_ptr<BookCoverListView> create(int slot, const BookModel& book, int bookIndex);

    /// Moves on by one slot, in the direction of `mIsLeft`.
    void autoMove();
    /// Lights the cover when it has its full size.
    void showhightlight();

    int mIndex = 0; ///< The slot.
    bool mIsLeft = false;
    BookModel mBook;
    int mSort = 0;       ///< The book's index in the course.
    bool isShow = false; ///< Whether it is open.

protected:
    void init() override;
    void frameEntered() override;

private:
    void updatePic(const QList<ResLoader::Entry>& pictures);
    void turn();
    void changeFace();
    void addIcons();

    QList<QImage> m_syllabusPictures;
};

/// Stands for one syllabus on the open face of a cover.
class bookCoverIcon : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(BookCoverIconBase)

public:
    SyllabusModel syllabus;
};
