/*
 * Builds the fixed table of teaching modules: 26 letters for section 1A and five books for each of
 * the other five sections, 51 in all. The table is made on the first call of `Modules::all` and
 * not changed afterwards, so pointers into it stay valid. `letterModule` and `bookModule` fill in
 * a module's own names, then have its lesson items added, and name the lights last, because light
 * ids go by item position. Most names are composed from section, number and letter, and the
 * exceptions are spelled out where they occur. Button, handler, movie and light names are plain
 * text, so a changed pattern is not noticed by the compiler.
 */
#include "core/data/Modules.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

/// How a kind of lesson presents itself on its button.
struct Look {
    const char* caption;
    const char* picture;
};

constexpr Look song{"Song", "musical-notes"};
constexpr Look sing{"Sing", "microphone"};
constexpr Look story{"Story", "open-book"};
constexpr Look words{"Words", "framed-picture"};
constexpr Look sounds{"Sounds", "ear"};
constexpr Look meet{"Meet", "waving-hand"};
constexpr Look games{"Games", "game-die"};
constexpr Look textbook{"Textbook", "blue-book"};
constexpr Look workbook{"Workbook", "memo"};
constexpr Look quiz{"Quiz", "puzzle-piece"};

struct Book {
    const char* title;
    const char* picture;
};

template <typename T>
using Five = std::array<T, 5>;

// An item without a button name goes to `unwiredItems`, which `nameLights` does not visit, so it
// gets no light id there and does not shift the numbering of the others. Handler and movie are
// passed without their endings, which are added here.
void addItem(Module& module, const QString& button, const QString& handler, const QString& movie, Look look)
{
    (button.isEmpty() ? module.unwiredItems : module.items)
        .append({button, handler + "_func", movie + ".swf", look.caption, look.picture});
}

// Call this once, after the last item has been added. `count` must be at least the number of
// items, because the second loop takes one id per item.
void nameLights(Module& module, qsizetype count)
{
    // Light numbers start at 1, so the first item of letter A gets "CL_1A_M1_A_1".
    for (qsizetype k = 1; k <= count; ++k)
        module.itemLightIds.append(QString("%1_%2").arg(module.lightId).arg(k));
    for (qsizetype k = 0; k < module.items.size(); ++k)
        module.items[k].lightId = module.itemLightIds[k];
}

// `index` runs from 0 for A to 25 for Z. The module keeps a pointer to `section`, which therefore
// has to outlive it; the caller passes an element of the static section list.
Module letterModule(const Section& section, int index)
{
    static constexpr std::array pictures{
        "red-apple", "bear",       "cat",   "dog-face", "egg",  "fish",       "goat",
        "house",     "igloo",      "jeans", "key",      "lion", "monkey",     "nose",
        "octopus",   "pig",        "queen", "rabbit",   "sun",  "tiger-face", "umbrella",
        "violin",    "watermelon", "fox",   "yo-yo",    "zebra"};

    const QString letter(QChar('A' + index));
    // Letters come in groups of five, A to E being group 1. The cap puts Z, whose 25 / 5 would
    // start a sixth group, into group 5 with U to Y.
    const int group = std::min(index / 5, 4) + 1;
    Module module{.section = &section,
                  .number = group,
                  .letter = letter,
                  .title = letter,
                  .picture = pictures.at(index),
                  .code = "1AM1" + letter,
                  .lightId = "CL_1A_M1_" + letter,
                  .opener = "Button" + letter + "_Btn",
                  .openHandler = "Button" + letter + "_func",
                  .panel = "Button" + letter,
                  .closeHandler = letter + "_func",
                  .closeGroup = section.id + QString::number(group)};

    const auto add = [&](const QString& button, const QString& movie, Look look) {
        // Handler names use the button name in lower case, except for the TB1 and WB1 buttons. In
        // group 1, "Song" of letter A gives "B1Asong_func", while "TB1" of letter D gives
        // "B1DTB1_func".
        const QString stem = button.endsWith("B1") ? button : button.toLower();
        addItem(module, button, QString("B%1%2%3").arg(group).arg(letter, stem), movie, look);
    };
    const QString lesson = "lesson/" + letter.toLower();
    // The quiz movies of A to D lie in the lesson folder, those from E on in the test folder.
    const QString test = letter <= "D" ? lesson : "test/" + letter.toLower();
    // These are the first letters of the five groups; the group's song appears only with them.
    if (QString("AFKPU").contains(letter))
        add("Song", QString("intro/bronze%1_ccd1").arg(group), song);
    add("Alphabet", lesson + "_listening_a", {"Letter", "input-latin-letters"});
    add("Sing", lesson + "_listening_b", sing);
    add("Mouth", lesson + "_listening_c", {"Say it", "mouth"});
    add("Animation", lesson + "_listening_d", {"Write", "pencil"});
    add("Animation2", lesson + "_listening_e", {"Listen", "ear"});
    add("Picture", lesson + "_reading_a", {"Pictures", "framed-picture"});
    add("Quiz1", test + "_reading_b", {"Quiz 1", "puzzle-piece"});
    add("Quiz2", test + "_reading_c", {"Quiz 2", "bullseye"});
    // Only the listed letters have a textbook or workbook movie. Being added last, these items do
    // not move the light numbers of the ones before them.
    if (QString("DEIJNORTZ").contains(letter))
        add("TB1", "lesson/TB_" + letter, textbook);
    if (QString("EJTZ").contains(letter))
        add("WB1", "lesson/WB_" + letter, workbook);

    // The service knows nine lights of letter M, although it has eight lessons.
    nameLights(module, letter == "M" ? 9 : module.items.size());
    return module;
}

void addBronzeItems(Module& module)
{
    const auto add = [&](const QString& button, const QString& movie, Look look) {
        // Bronze books are numbered 6 to 10, but their handlers count from 1. Book 6 therefore has
        // the handler "B1Reading_func" and the movie "lesson/bronze6a.swf".
        addItem(module, button, QString("B%1%2").arg(module.number - 5).arg(button), movie.arg(module.number),
                look);
    };
    add("Reading", "lesson/bronze%1a", story);
    add("Song", "lesson/bronze%1b", song);
    add("Sentences", "lesson/bronze%1_2activities_1", {"Sentences", "speech-balloon"});
    add("Sentences2", "lesson/bronze%1_actmenu", games);
    add("Workbook", "test/bronze%1_w1_1", workbook);
    add("QuizSRQ", "intro/bronze-intro-%1-1", meet);
    add("Quiz", "test/bronze%1_v4_1", quiz);
}

/// Adds a Silver or Gold item; unless told otherwise, handlers are numbered in the order of the items.
void addNumbered(Module& module, const QString& button, QString movie, Look look, qsizetype handler = 0)
{
    // The default handler number is the item's position, so inserting or reordering calls renames
    // the handlers after it. The first item of Silver book 1 gets "S1Btn1_func". Zero can mean
    // "not given" because positions start at 1. `movie` is a copy, since replace changes it in
    // place; a name without %1 passes through as it is.
    const QString number = QString::number(module.number);
    addItem(module, button,
            QString("%1%2Btn%3")
                .arg(module.section->levelWord().left(1), number)
                .arg(handler ? handler : module.items.size() + 1),
            movie.replace("%1", number), look);
}

// Serves books 1 to 5, so the table is indexed by number - 1. Book 3 takes page 14 and shows
// "test/classic_silver_pg14.swf".
void addSilverAItems(Module& module)
{
    static constexpr Five<int> workbookPages{1, 7, 14, 19, 25};
    // The sound and first song movies of books 1 and 2 lie in a different folder from those of
    // books 3 to 5.
    const QString soundFolder = module.number <= 2 ? "lesson/" : "intro/";
    addNumbered(module, "Intro", module.number == 2 ? "lesson/silver%1dd" : "intro/silver%1dd", meet);
    addNumbered(module, "Vocab2", "lesson/s%1_vocab", words);
    addNumbered(module, "Vocab1", soundFolder + "s%1_sound", sounds);
    addNumbered(module, "Song1", soundFolder + "s%1_song1", {"Song 1", song.picture});
    addNumbered(module, "Song2", "lesson/s%1_song2", {"Song 2", sing.picture});
    addNumbered(module, "Story", "lesson/s%1_reader1", story);
    addNumbered(module, "TB1", "test/classic_textsilver%1_1", textbook);
    addNumbered(module, "WB1", QString("test/classic_silver_pg%1").arg(workbookPages.at(module.number - 1)),
                workbook);
}

// Serves books 6 to 10, hence number - 6 as the index: book 8 takes "gg" and shows
// "intro/blending_gg.swf".
void addSilverBItems(Module& module)
{
    static constexpr Five<const char*> blends{"fl", "mp", "gg", "ng", "sh"};
    addNumbered(module, "Intro", "intro/silver%1_vocab", words);
    addNumbered(module, "Vocab", QString("intro/blending_") + blends.at(module.number - 6), sounds);
    addNumbered(module, "Story", "lesson/silver%1a", story);
    addNumbered(module, "Activity", "lesson/s%1_all", games);
    addNumbered(module, "Song", "intro/silver%1b", song);
    addNumbered(module, "TB1", "test/silver%1_w1_1", workbook);
    addNumbered(module, "Quiz", "test/silver%1_v1_1", quiz);
}

void addGoldAItems(Module& module)
{
    // These books follow no rule, neither in their movies nor in the numbers of their handlers. Each has two
    // rows of the same seven kinds of lesson.
    struct Wire {
        const char* movie;
        int handler;
    };
    // The order must match the columns of the table below, as an entry's kind comes from its
    // position modulo 7.
    static constexpr std::array kinds{story, words, sounds, meet, song, workbook, quiz};
    // clang-format off
    static constexpr Five<std::array<Wire, 14>> books{{
        {{{"lesson/gold1a", 4}, {"lesson/gold1b_wordlist", 9}, {"intro/gold1_al", 10}, {"intro/gold-intro-1-1", 1},
          {"lesson/gold1_song_al", 12}, {"test/gold1_w1_1", 6}, {"test/classic_gold1_pg1", 7},
          {"lesson/gold1b", 11}, {"lesson/gold1a_wordlist", 2}, {"intro/gold1_ear", 3}, {"intro/gold-intro-1-4", 8},
          {"lesson/gold1_song_ear", 5}, {"test/gold1_w3_1", 13}, {"test/classic_gold1_w3_1", 14}}},
        {{{"lesson/gold2a", 4}, {"lesson/gold2a_wordlist", 2}, {"intro/gold2_o_e", 3}, {"intro/gold-intro-2-1", 1},
          {"lesson/gold2_song_o_e", 5}, {"test/gold2_w2_1", 7}, {"test/classic_gold1_pg7", 8},
          {"lesson/gold2b", 12}, {"lesson/gold2b_wordlist", 10}, {"intro/gold2_ore", 11}, {"intro/gold-intro-2-3", 9},
          {"lesson/gold2_song_oe", 6}, {"test/gold2_w3_1", 14}, {"test/classic_gold1_pg11", 15}}},
        {{{"lesson/gold3a", 4}, {"lesson/gold3a_wordlist", 2}, {"intro/gold3_i_e", 3}, {"intro/gold-intro-3-1", 1},
          {"lesson/gold3_song_i_e", 5}, {"test/gold3_w1_1", 7}, {"test/classic_gold1_pg17", 8},
          {"lesson/gold3b", 12}, {"lesson/gold3b_wordlist", 10}, {"intro/gold3_ee", 11}, {"intro/gold-intro-3-3", 9},
          {"lesson/gold3_song_ie", 6}, {"test/gold3_w3_1", 14}, {"test/classic_gold1_pg18", 15}}},
        {{{"lesson/gold4a", 4}, {"lesson/gold4a_wordlist", 2}, {"intro/gold4_ay", 3}, {"intro/gold-intro-4-1", 1},
          {"lesson/gold4_song_a_e", 12}, {"test/gold4_w1_1", 6}, {"test/classic_gold1_pg19", 7},
          {"lesson/gold4b", 11}, {"lesson/gold4b_wordlist", 9}, {"intro/gold4_a_e", 10}, {"intro/gold-intro-4-3", 8},
          {"lesson/gold4_song_ay", 5}, {"test/gold4_w3_1", 13}, {"test/classic_gold1_pg20", 14}}},
        {{{"lesson/gold5b", 11}, {"lesson/gold5b_wordlist", 9}, {"intro/gold5_y", 10}, {"intro/gold-intro-5-2", 8},
          {"lesson/gold5_song_igh", 12}, {"test/gold5_w3_1", 13}, {"test/classic_gold1_pg25", 14},
          {"lesson/gold5a", 4}, {"lesson/gold5a_wordlist", 2}, {"intro/gold5_au", 3}, {"intro/gold-intro-5-1", 1},
          {"lesson/gold5_song_au", 5}, {"test/gold5_w1_1", 6}, {"test/classic_gold1_pg32", 7}}},
    }};
    // clang-format on

    for (size_t index = 0; const Wire& wire : books.at(module.number - 1)) {
        // Button and light follow the position in the table, while the handler number is the one
        // written beside the movie. The tenth entry of book 1 becomes button "Btn10" with
        // "G1Btn3_func" and "intro/gold1_ear.swf".
        addNumbered(module, QString("Btn%1").arg(index + 1), wire.movie, kinds.at(index % kinds.size()),
                    wire.handler);
        // Tells the two rows apart: entries 0 to 6 get " 1" and entries 7 to 13 get " 2", so index
        // 9 reads "Sounds 2". `last()` is the item just added, because its button name is not
        // empty.
        module.items.last().caption += QString(" %1").arg(index / kinds.size() + 1);
        ++index;
    }
    // Books 2 and 3 have a third song without a button. It takes handler number 13, which their
    // tables leave out, and lands in `unwiredItems`.
    if (module.number == 2)
        addNumbered(module, {}, "lesson/gold2_song_or", song, 13);
    if (module.number == 3)
        addNumbered(module, {}, "lesson/gold3_song_ee", song, 13);
}

void addGoldBItems(Module& module)
{
    static constexpr Five<const char*> spellings{"oo", "ar", "air", "ure", "ew"};
    // Books 6 and 7 name their song and quiz movies differently from books 8 to 10.
    const bool early = module.number <= 7;
    addNumbered(module, "Vocab1", "intro/gold%1a_wordlist", words);
    // The %1 is left in the text for `addNumbered` to fill, so book 8 ends up with
    // "intro/gold8_air.swf".
    addNumbered(module, "Vocab2", QString("intro/gold%1_") + spellings.at(module.number - 6), sounds);
    addNumbered(module, "Story", "lesson/gold%1a", story);
    addNumbered(module, "Song", early ? "lesson/gold%1song" : "lesson/gold%1_song", song);
    addNumbered(module, "TB1", "test/gold%1_w1_1", workbook);
    addNumbered(module, "Activity", early ? "test/gold%1_v1_1" : "test/gold%1_v2_1", quiz);
}

// `index` is the book's place in its section, 0 to 4. `addItems` is the function that knows the
// lessons of that section.
Module bookModule(const Section& section, int index, Book book, void (*addItems)(Module&))
{
    static constexpr std::array numberWords{"One", "Two",   "Three", "Four", "Five",
                                            "Six", "Seven", "Eight", "Nine", "Ten"};

    // The A sections hold books 1 to 5 and the B sections 6 to 10, so index 2 in section 2B is
    // book 8.
    const int number = index + (section.id.endsWith('A') ? 1 : 6);
    const QString initial = section.levelWord().left(1);
    Module module{.section = &section,
                  .number = number,
                  .title = book.title,
                  .picture = book.picture,
                  .code = QString("%1M%2").arg(section.id).arg(number),
                  .lightId = QString("CL_%1_M%2").arg(section.id).arg(number),
                  .closeHandler = QString("%1%2Back_func").arg(initial).arg(number)};
    // Bronze openers and panels count from 1 within the section: book 6 has "BronzeB1" and
    // "BronzeB1Buttons". Silver and Gold use the book number, so Silver book 8 has "S8Btn" and
    // "EightSButtons". Bronze books keep the default `closeGroup`.
    if (section.level == Level::Bronze) {
        module.opener = QString("BronzeB%1").arg(index + 1);
        module.panel = module.opener + "Buttons";
    } else {
        module.opener = QString("%1%2Btn").arg(initial).arg(number);
        module.panel = numberWords.at(number - 1) + initial + "Buttons";
        module.closeGroup = section.id;
    }
    module.openHandler = module.opener + "_func";
    // Must run after section and number are set, since the item functions read both to form names
    // and to index their tables.
    addItems(module);
    nameLights(module, module.items.size());
    return module;
}

QList<Module> buildModules()
{
    struct Shelf {
        void (*addItems)(Module&);
        Five<Book> books;
    };
    // The shelves stand in the order of `Modules::sections()` from its second entry on: 1B, 2A,
    // 2B, 3A, 3B. Nothing but this order ties them together, so change both lists alike.
    static constexpr Five<Shelf> shelves{{
        {addBronzeItems,
         {{{"Jack and Jill\nat home", "house-with-garden"},
           {"Jack and Jill\nat the kindergarten", "artist-palette"},
           {"Jack and Jill\nat the playground", "playground-slide"},
           {"Jack and Jill\nand their pets", "dog-face"},
           {"Jack and Jill\nat a picnic", "basket"}}}},
        {addSilverAItems,
         {{{"Zat and Dat", "cat-face"},
           {"Ted and Ken", "teddy-bear"},
           {"Sim and Kim", "pig-face"},
           {"A dog & a fox", "fox"},
           {"Tut and the hut", "hut"}}}},
        {addSilverBItems,
         {{{"The flag", "triangular-flag"},
           {"The animal\nwith a hump", "camel"},
           {"The underwater\nworld", "tropical-fish"},
           {"The cat\nin the well", "cat"},
           {"The ship", "ship"}}}},
        {addGoldAItems,
         {{{"Get to know\nyourself", "child"},
           {"Our home", "house"},
           {"Our food", "green-salad"},
           {"Our school", "school"},
           {"Our Earth", "globe-showing-europe-africa"}}}},
        {addGoldBItems,
         {{{"Feelings", "smiling-face-with-smiling-eyes"},
           {"Transport", "automobile"},
           {"People\naround the world", "globe-showing-asia-australia"},
           {"Nature", "deciduous-tree"},
           {"Recycling", "recycling-symbol"}}}},
    }};

    // Keyed by module code. A module that is not listed gets an empty `panelType`.
    const QHash<QString, QString> panelTypes{
        {"1AM1A", "ButtonA_505"},           {"1AM1B", "ButtonB_479"},
        {"1AM1C", "ButtonC_487"},           {"1AM1D", "ButtonD_495"},
        {"1AM1E", "ButtonE_514"},           {"1AM1I", "ButtonI_525"},
        {"1AM1J", "ButtonJ_538"},           {"1BM6", "BronzeB1copy_367"},
        {"1BM10", "BronzeB5copy_410"},      {"2AM1", "silver1LevelMCcopy_345"},
        {"2BM6", "silver6LevelMCcopy_292"}, {"2BM10", "silver10LevelMCcopy_272"},
        {"3AM1", "gold1LevelMCcopy_177"},   {"3BM6", "gold6LevelMCcopy_156"},
        {"3BM10", "gold10LevelMCcopy_165"}};

    QList<Module> modules;
    // The iterator starts at 1A, which takes the letters, and is moved on before each shelf. It
    // walks the static list itself, so the addresses stored in the modules stay good.
    auto section = Modules::sections().begin();
    for (int index = 0; index < 26; ++index)
        modules.append(letterModule(*section, index));
    for (const Shelf& shelf : shelves) {
        ++section;
        for (int index = 0; const Book& book : shelf.books)
            modules.append(bookModule(*section, index++, book, shelf.addItems));
    }
    for (Module& module : modules)
        module.panelType = panelTypes.value(module.code);
    return modules;
}

} // namespace

QString LessonItem::recordName() const
{
    // Drops the folder and the last suffix: "lesson/a_listening_a.swf" gives "a_listening_a".
    return QFileInfo(path).completeBaseName();
}

QString Section::levelWord() const
{
    static constexpr std::array levelWords{"Bronze", "Silver", "Gold"};
    // Relies on the levels being numbered from 1 in this order; a value outside them makes `at`
    // throw. The first letter of the word also goes into handler and panel names, so rewording it
    // renames those.
    return levelWords.at(static_cast<size_t>(level) - 1);
}

const QList<Section>& Modules::sections()
{
    // The order counts: `buildModules` gives the first section the letters and matches the rest to
    // its shelves by position.
    static const QList<Section> sections{
        {"1A", "main", Level::Bronze, "3rd-place-medal"},  {"1B", "mainb", Level::Bronze, "3rd-place-medal"},
        {"2A", "main2", Level::Silver, "2nd-place-medal"}, {"2B", "main2b", Level::Silver, "2nd-place-medal"},
        {"3A", "main3", Level::Gold, "1st-place-medal"},   {"3B", "main3b", Level::Gold, "1st-place-medal"}};
    return sections;
}

const QList<Module>& Modules::all()
{
    // Building calls `sections()`, so the section list is complete before the first module points
    // into it.
    static const QList<Module> modules = buildModules();
    return modules;
}

const Module* Modules::withCode(const QString& code)
{
    // Codes are compared exactly, case included. The result is null for an unknown code, otherwise
    // a pointer into the static table that the caller must not delete.
    const auto found = std::ranges::find(all(), code, &Module::code);
    return found == all().end() ? nullptr : &*found;
}

QStringList Modules::lightIds()
{
    // One id per module, in table order; the numbered lights of the single lessons are not among
    // them.
    QStringList ids;
    for (const Module& module : all())
        ids.append(module.lightId);
    return ids;
}
