/*
 * Maps package names to subject rows and labels, and clears the chooser's buttons from the root by
 * those same names.
 */
#include "ui/browse/Packages.h"

#include "platform/stage/Clip.h"

const QStringList& Packages::list()
{
    static const QStringList offered{"Chinese"};
    return offered;
}

std::optional<qint64> Packages::subjectOf(const QString& package)
{
    static const QHash<QString, qint64> subjects{
        {"DORV Classic", 37}, {"DORV Literature", 38}, {"Mathematics", 49}, {"Moral", 51},
        {"Science", 50},      {"Prebronze", 48},       {"Larkspan", 47},    {"Chinese", 54}};
    // An unknown name gives nothing, which leaves the fallback to the caller.
    return subjects.contains(package) ? std::optional(subjects[package]) : std::nullopt;
}

QString Packages::labelOf(const QString& package)
{
    // Only the label differs here; lookups and button names keep the package name.
    return package == "DORV Classic" ? "English Phonics (Classic)" : package;
}

void Packages::removeButtons()
{
    for (const QString& package : list())
        Clip::root().removeChild(package);
    Clip::root().removeChild(exitButtonName);
    // A question about leaving the chooser makes no sense once it has gone.
    for (Clip* clip : Clip::root().childClips()) {
        // Each press of the exit button can add another confirmation, so the search does not stop
        // at the first.
        if (clip->name() == exitConfirmationName)
            clip->remove();
    }
}
