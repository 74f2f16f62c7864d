/*
 * Builds the package chooser and handles its choices. Choosing a package sets the subject, moves
 * the root to its main state and clears the buttons; the exit button asks for confirmation before
 * the app quits.
 */
#include "ui/browse/loadpackage.h"

#include "core/controller/CatalogueControllers.h"
#include "core/data/RootState.h"
#include "platform/stage/Library.h"
#include "platform/stage/TextField.h"
#include "ui/browse/Packages.h"

#include <QCoreApplication>

namespace {
constexpr qreal buttonX = 100;
constexpr qreal rowHeight = 80;
} // namespace

void loadpackage::init()
{
    for (int row = 0; const QString& package : Packages::list()) {
        // The first button stands at y 0 and the next would stand at 80.
        Clip* button = root().addChild(Library::create(
            "Browse/PackageButton", {{"name", package}, {"x", buttonX}, {"y", rowHeight * row++}}));
        button->child<TextField>("packagename")->setText(Packages::labelOf(package));
    }
    root().addChild(Library::create("Browse/ExitButton", {{"name", Packages::exitButtonName}}));
}

void SelectPackage::init()
{
    on(Input::Press, "choose", [this] { choose(); });
}

void SelectPackage::choose()
{
    // A button whose name has no subject keeps the current id.
    Config::SubjectID = Packages::subjectOf(name()).value_or(Config::SubjectID);
    Config::CurrentSubject = SubjectController::getInstance().getItem(Config::SubjectID);
    root().gotoAndStop(RootState::Main);
    // The buttons are children of the root, not of the chooser, so they are taken off by name.
    // This button is among them, hence the call comes last.
    Packages::removeButtons();
}

void but_exit::init()
{
    on(Input::Click, "confirm", [] {
        root().addChild(
            Library::create("Browse/ExitConfirmation", {{"name", Packages::exitConfirmationName}}));
    });
}

void exitscreen::init()
{
    child("Exit_but")->on(Input::Click, "quit", [] { QCoreApplication::quit(); });
    child("cancel_but")->on(Input::Click, "cancel", [this] { remove(); });
}
