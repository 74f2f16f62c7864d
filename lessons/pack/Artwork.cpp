/*
 * Draws every cover, syllabus icon and lesson icon of the catalogue, and the banner, as PNG files.
 * The work has three steps: collect one drawing function per file name, run them as jobs that
 * write the files, then delete what no function made. The functions share one table of picture
 * files by reference, so it must be complete before the first job starts.
 */
#include "lessons/pack/Artwork.h"

#include "lessons/pack/Canvas.h"
#include "lessons/pack/Catalogue.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Jobs.h"

#include <array>

using namespace Catalogue;

namespace {

const QColor ink(0x232f4b);
const QColor cream(0xfff9ec);

/// A pale colour for surfaces and a deep one that is legible on it.
struct Tint {
    QColor pale;
    QColor deep;
};

/// The colours of the menu's five rows of letters, which the books take in turn.
Tint tintOf(const Module& module)
{
    // Numbers count from 1 and wrap after five: 1 takes the first tint, 5 the last and 6 the first
    // again.
    static const std::array<Tint, 5> tints{{{0xffd9d2, 0xb0301c},
                                            {0xffe9b8, 0x835500},
                                            {0xd3f2cf, 0x17693a},
                                            {0xd2e8ff, 0x1b55a8},
                                            {0xe8d9ff, 0x6232b0}}};
    return tints.at((module.number - 1) % tints.size());
}

QColor colourOf(Level level)
{
    static const std::array<QColor, 3> colours{0xa85a1a, 0x5b6b85, 0x946c00};
    // The levels have the values 1 to 3, which become the places 0 to 2; `at` throws on anything
    // else.
    return colours.at(size_t(level) - 1);
}

/// Each letter of a group on a card with its key picture.
void drawLetterCards(Canvas& canvas, const QList<const Module*>& modules, const QRectF& area)
{
    constexpr qsizetype columns = 3;
    constexpr qreal gap = 10;
    // Two rows of three hold up to six cards. In the cover's area of 336 by 164 a card is (336 -
    // 20) / 3 = 105.3 wide and (164 - 10) / 2 = 77 high.
    const QSizeF size((area.width() - (columns - 1) * gap) / columns, (area.height() - gap) / 2);
    for (qsizetype index = 0; const Module* module : modules) {
        const qsizetype row = index / columns;
        // Centres a short last row, counted in cards. With five letters the second row has two, so
        // it moves in by (3 - 2) / 2 = half a card and gap.
        const qreal indent = qreal(columns - std::min(columns, modules.size() - row * columns)) / 2;
        const QRectF card(area.topLeft()
                              + QPointF((indent + qreal(index % columns)) * (size.width() + gap),
                                        qreal(row) * (size.height() + gap)),
                          size);
        canvas.fill(card, 16, Qt::white);
        // On a card 105 wide the letter has the units 6 to 47 and the picture those from 48 to 99,
        // so they do not overlap.
        canvas.write(card.adjusted(6, 0, -58, 0), module->letter, 48, tintOf(*module).deep);
        canvas.draw(card.adjusted(48, 0, -6, 0), module->picture);
        ++index;
    }
}

QByteArray cover(const Book& book, const Canvas::Pictures& pictures)
{
    // The first module stands for the whole book in tint, level and number, so a book must have
    // one.
    const Module& module = *book.modules.first();
    const Tint tint = tintOf(module);
    const QColor level = colourOf(module.section->level);

    Canvas canvas({400, 310}, pictures);
    canvas.fill({0, 0, 400, 310}, 22, level);
    // The page starts at 30, which leaves the level's colour showing as a spine on the left for
    // the cream bars.
    canvas.fill({30, 6, 364, 298}, 17, tint.pale);
    for (const qreal y : {44, 60, 244, 260})
        canvas.fill({6, y, 18, 6}, 3, cream);

    if (module.isLetter()) {
        drawLetterCards(canvas, book.modules, {44, 62, 336, 164});
    } else {
        canvas.fill({114, 34, 196, 196}, 98, Qt::white);
        canvas.draw({142, 62, 140, 140}, module.picture);
    }
    canvas.fill({44, 18, 104, 34}, 17, level);
    canvas.write({52, 18, 88, 34}, QString("%1 %2").arg(module.section->levelWord()).arg(module.number), 19,
                 Qt::white);
    canvas.fill({44, 238, 336, 54}, 16, cream);
    canvas.write({54, 238, 316, 54}, book.title, 32, ink);
    return canvas.toPng();
}

QByteArray syllabusIcon(const Syllabus& syllabus, const Canvas::Pictures& pictures)
{
    // The colour comes from the first entry, so a syllabus must have its entries before its icon
    // is drawn.
    const Tint tint = tintOf(*syllabus.entries.first().module);
    Canvas canvas({138, 138}, pictures);
    canvas.fill({0, 0, 138, 138}, 24, tint.deep);
    canvas.fill({3, 3, 132, 132}, 21, tint.pale);
    // The pictures share 116 units, leaving 11 free on either side. Two pictures get 58 each, less
    // 2 for the gap between them.
    const qreal width = 116 / qreal(syllabus.pictures.size());
    for (qreal x = 11; const QString& picture : syllabus.pictures) {
        canvas.draw({x + 1, 14, width - 2, 76}, picture);
        x += width;
    }
    canvas.write({10, 92, 118, 36}, syllabus.caption, 30, tint.deep);
    return canvas.toPng();
}

QByteArray lessonIcon(const Entry& entry, const Canvas::Pictures& pictures)
{
    const Module& module = *entry.module;
    Canvas canvas({50, 50}, pictures);
    canvas.fill({0, 0, 50, 50}, 10, Qt::white);
    // A letter takes the strip on the left, up to 17, so its picture is smaller and starts there;
    // otherwise the picture nearly fills the icon.
    canvas.draw(module.isLetter() ? QRectF(17, 9, 32, 32) : QRectF(3, 3, 44, 44), entry.item->picture);
    if (module.isLetter())
        canvas.write({1, 9, 16, 32}, module.letter, 19, tintOf(module).deep);
    return canvas.toPng();
}

/// The side bar's own banner.
QByteArray advert(const Canvas::Pictures& pictures)
{
    Canvas canvas({84, 48}, pictures);
    canvas.fill({0, 0, 84, 48}, 12, cream);
    canvas.draw({29, 3, 26, 26}, "owl");
    canvas.write({4, 29, 76, 16}, "Phonics", 14, ink);
    return canvas.toPng();
}

} // namespace

void drawArtwork(const QDir& res, Assets& assets)
{
    Canvas::Pictures pictures;
    // Stores a picture's file under the plain name that the drawings pass to the canvas. It runs
    // only while the functions are collected, so the jobs merely read the table.
    const auto need = [&](const QString& name) {
        pictures.insert(name, assets.pictures().value(assets.picture(name, "core/data/Modules.cpp")));
    };

    QMap<QString, std::function<QByteArray()>> drawings;
    for (const Shelf& shelf : shelves()) {
        for (const Book& book : shelf.books) {
            // Capturing the book by reference is enough, since `shelves()` returns a list that
            // lasts as long as the program.
            drawings.insert("book/" + book.cover, [&] { return cover(book, pictures); });
            for (const Syllabus& syllabus : book.syllabi) {
                drawings.insert("book/" + syllabus.icon, [&] { return syllabusIcon(syllabus, pictures); });
                std::ranges::for_each(syllabus.pictures, need);
            }
        }
    }
    for (const Entry& entry : entries()) {
        // The entry is copied because `entries()` returns a temporary list that is gone when the
        // jobs run. Lessons that share an icon name replace each other in the map, so that icon is
        // drawn once.
        drawings.insert("icon/" + entry.icon, [&, entry] { return lessonIcon(entry, pictures); });
        need(entry.module->picture);
        need(entry.item->picture);
    }
    drawings.insert("advert/advert1.png", [&] { return advert(pictures); });
    need("owl");

    const QStringList files = drawings.keys();
    // The names are map keys and thus distinct, so no two jobs write the same file.
    Jobs::run("Drawing covers and icons", files.size(), [&](qsizetype index) {
        Files::write(res.filePath(files[index]), drawings.value(files[index])());
    });
    // The keys start with the folder's name, so they compare directly with what lies there. Other
    // files in advert/ are left alone.
    for (const QString folder : {"book/", "icon/"}) {
        for (const QString& name : QDir(res.filePath(folder)).entryList(QDir::Files)) {
            if (!drawings.contains(folder + name))
                QFile::remove(res.filePath(folder + name));
        }
    }
}
