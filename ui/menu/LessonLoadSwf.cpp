/*
 * Looks a movie up in the LessonFileList table, reads its bytes from the expansion file and hands
 * them to a loader, whose callback puts the clip on the root. Control runs from create through
 * loadFile and readFile to onCompleteEvent, which calls the completion last. The loader, the clip
 * and the set of paths are shared by all players, while the stage size belongs to one player.
 */
#include "ui/menu/LessonLoadSwf.h"

#include "core/Sqlite.h"
#include "core/data/Config.h"
#include "core/data/RootState.h"
#include "platform/device/Directories.h"
#include "platform/media/Sound.h"

namespace {

constexpr qreal firstLeft = Config::UI_Menu_Width + 140;
constexpr qreal launchedLeft = 160;
constexpr QPointF closeControlPlace{-183, -329};

void moveCloseControl(const Clip& root, QPointF place)
{
    if (Clip* control = root.child("closeMC"))
        control->setPosition(place);
}

} // namespace

std::unique_ptr<LessonLoadSwf> LessonLoadSwf::create(const QString& moviePath, Clip& root,
                                                     Completion completion)
{
    Config::swfPath = "1";
    std::unique_ptr<LessonLoadSwf> player(new LessonLoadSwf(moviePath, root, std::move(completion)));
    const QString obbfile = Directories::documents().filePath(Config::expansionFile());
    // Without the expansion file the caller still gets a player, not null, but one that loads
    // nothing and never completes.
    if (!QFileInfo::exists(obbfile)) {
        Config::swfPath = "false:" + Config::expansionFile();
        return player;
    }
    Config::swfPath = "1a";
    return player->loadFile(obbfile) ? std::move(player) : nullptr;
}

LessonLoadSwf::LessonLoadSwf(QString moviePath, Clip& root, Completion completion)
    : mLessonFile(std::move(moviePath))
    , mRoot(root)
    , mOnComplete(std::move(completion))
{
    // A movie belongs to the state that launched it.
    connect(&root, &Clip::currentFrameChanged, this, &LessonLoadSwf::dispose, Qt::SingleShotConnection);
}

bool LessonLoadSwf::loadFile(const QString& obbfile)
{
    const auto row =
        Sqlite(Config::dbPath)
            .SelectRow(
                R"(SELECT "begin", size FROM LessonFileList WHERE name IN (:path, lower(:path), upper(:path)) ORDER BY rowid LIMIT 1)",
                {{":path", mLessonFile}});
    if (!row) {
        qDebug("没有此%s", qUtf8Printable(mLessonFile));
        return true;
    }
    Config::swfPath = "1b";
    const auto bytes = readFile(obbfile, row->value("begin").toUInt(), row->value("size").toUInt());
    if (!bytes) {
        qWarning("%s cannot be read from the expansion file", qUtf8Printable(mLessonFile));
        return false;
    }
    mLoad.emplace(*bytes, whileLive(this, [this](std::unique_ptr<Clip> movie, QSize stageSize) {
        onCompleteEvent(std::move(movie), stageSize);
    }));
    Config::swfPath = "5";
    return true;
}

std::optional<QByteArray> LessonLoadSwf::readFile(const QString& obbfile, quint32 begin, quint32 size)
{
    Config::swfPath = "1c";
    QFile file(obbfile);
    Config::swfPath = "1d";
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    Config::swfPath = "1e";
    const qint64 available = file.size() - begin;
    // A size of 0 stands for the rest of the file: at begin 400 in a file of 1000 bytes it gives
    // 600, while a size of 700 is refused, as is a begin at or past the end.
    const qint64 length = size == 0 ? available : size;
    if (length <= 0 || length > available || !file.seek(begin))
        return std::nullopt;
    const QByteArray bytes = file.read(length);
    return bytes.size() == length ? std::optional(bytes) : std::nullopt;
}

void LessonLoadSwf::onCompleteEvent(std::unique_ptr<Clip> movie, QSize stageSize)
{
    mStageWidth = stageSize.width();
    mStageHeight = stageSize.height();
    // Must come before the insert: 3 means that the path was in the set already, 4 that it is new.
    Config::swfPath = getLoadSwf() ? "3" : "4";
    mLoadLessonList.insert(mLessonFile);
    if (!movie)
        return qWarning("%s has nothing to show", qUtf8Printable(mLessonFile));

    movie->setName("movie");
    movie->setClip(true);
    movie->setX(firstLeft);
    // Coming on screen runs the movie's code, which may close it or have this player replaced.
    Clip* shown = mRoot.addChild(std::move(movie));
    // mLesson is set only past this check, so a movie that closed itself while starting moves no
    // close control and gets no completion.
    if (shown->isRemoved())
        return;
    mLesson = shown;
    moveCloseControl(mRoot, closeControlPlace);
    mOnComplete(*this);
}

void LessonLoadSwf::dispose()
{
    if (std::exchange(mLesson, nullptr))
        moveCloseControl(Clip::root(), parkedPlace);
    mLoad.reset();
    Sound::stopAll();
}

void LessonLoadSwf::autoLeft()
{
    if (mLesson)
        mLesson->setX(launchedLeft);
}

void LessonLoadSwf::setTop(qreal top)
{
    if (mLesson)
        mLesson->setY(top);
}

void LessonLoadSwf::setLeft(qreal left)
{
    // The stage width is this player's own, so one whose movie never arrived cannot shift
    // another's here, nor divide by zero. With a stage width of 1000 shown 500 wide, a left of 100
    // gives x = 50.
    if (hasMovie())
        mLesson->setX(left * width() / mStageWidth);
}

qreal LessonLoadSwf::width() const
{
    return mLesson ? mLesson->displayWidth() : 0;
}

qreal LessonLoadSwf::height() const
{
    return mLesson ? mLesson->displayHeight() : 0;
}

void LessonLoadSwf::setWidth(qreal width)
{
    // The factor applies to the present width: with an authored width of 800, a call with 400
    // halves it, and a second such call halves it again.
    if (hasMovie())
        mLesson->setDisplayWidth(mLesson->displayWidth() * width / mStageWidth);
}

void LessonLoadSwf::setHeight(qreal height)
{
    if (hasMovie())
        mLesson->setDisplayHeight(mLesson->displayHeight() * height / mStageHeight);
}
