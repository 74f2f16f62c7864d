#pragma once

#include "platform/stage/Clip.h"

/// The package chooser: it puts a button for each package, and the exit button, on the root.
class loadpackage : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(PackageChooserBase)

protected:
    void init() override;
};

/// Loads the subject of the package that it is named after and opens the main screen.
class SelectPackage : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(PackageButtonBase)

protected:
    void init() override;

private:
    void choose();
};

/// Opens an exit confirmation.
class but_exit : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExitButtonBase)

protected:
    void init() override;
};

/// Asks before the app quits.
class exitscreen : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExitConfirmationBase)

protected:
    void init() override;
};
