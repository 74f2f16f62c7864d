#pragma once

#include "platform/movie/MovieLoader.h"
#include "tests/support/StageDriver.h"

/// Plays a movie of the built expansion file as a child would, by real taps and strokes.
///
/// It goes by what every template offers: `wanted` on what is to be tapped next, `wantedPath` on what is to
/// be traced, and `step`, `praising` and `finished` on the activity.
class LessonPlayer : public StageDriver {
public:
    LessonPlayer();

    /// Shows the movie in place of the last one; false when it does not load.
    bool load(const QString& path);

    QQuickItem& activity() const { return *m_activity; }
    int step() const { return activity().property("step").toInt(); }
    bool is(const char* state) const { return activity().property(state).toBool(); }
    QRectF placeOf(const QQuickItem& item) const;
    /// The visible items of the movie that have this property.
    QList<QQuickItem*> itemsWith(const char* property) const;
    /// What can be tapped now to get on.
    QList<QQuickItem*> wanted() const;
    /// The choices that would be wrong now.
    QList<QQuickItem*> unwanted() const;

    void tapItem(const QQuickItem& item);
    /// Draws through the points "x, y, x, y, ..." of the item, a few at a time as a quick finger would.
    void draw(const QQuickItem& item, const QVariantList& points);

    /// Lets time pass until the step on screen has come into view and takes taps.
    void waitUntilShown();
    /// Lets time pass until nothing has sounded for a moment.
    void listen();

    /// Does the next right thing once the step is shown; false when there is none.
    bool act();

    /// Each text that is cut off and each tappable thing that is off the page or too small.
    QStringList layoutFaults() const;

    /// The movie that the lesson has asked the app to play, or "".
    QString requestedMovie() const { return root().property("requested").toString(); }

private:
    std::optional<MovieLoader> m_loader;
    QPointer<QQuickItem> m_activity;
};
