#pragma once

#include "platform/movie/MovieLoader.h"

#include <QSet>

/// The lesson player: it reads a movie out of the expansion file and shows it on the root. The app shows one
/// movie at a time, so all players share it. Each step leaves a progress code in `Config::swfPath`.
class LessonLoadSwf : public QObject {
public:
    using Completion = std::function<void(LessonLoadSwf&)>;

    /// Starts loading; the completion comes once the movie is on screen, and never for one that is missing or
    /// damaged. Null when the movie's bytes cannot be read.
    static std::unique_ptr<LessonLoadSwf> create(const QString& moviePath, Clip& root, Completion completion);

    /// Stops all sounds and unloads the movie, whichever player started it.
    static void dispose();

    // These do nothing, or give 0, without a movie.
    void autoLeft();
    void setTop(qreal top);
    /// In the movie's own units.
    void setLeft(qreal left);
    qreal width() const;
    qreal height() const;
    /// Scales the movie by the ratio of this size to its authored one.
    void setWidth(qreal width);
    void setHeight(qreal height);

private:
    LessonLoadSwf(QString moviePath, Clip& root, Completion completion);

    bool loadFile(const QString& obbfile);
    static std::optional<QByteArray> readFile(const QString& obbfile, quint32 begin, quint32 size);
    void onCompleteEvent(std::unique_ptr<Clip> movie, QSize stageSize);
    bool getLoadSwf() const { return mLoadLessonList.contains(mLessonFile); }
    bool hasMovie() const { return mLesson && mStageWidth > 0; }

    static inline std::optional<MovieLoader> mLoad;
    static inline QPointer<Clip> mLesson;
    static inline QSet<QString> mLoadLessonList;

    QString mLessonFile;
    Clip& mRoot;
    Completion mOnComplete;
    qreal mStageWidth = 0;
    qreal mStageHeight = 0;
};
