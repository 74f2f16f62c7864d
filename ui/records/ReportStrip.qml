import QtQuick
import Phonics.Platform
import Phonics.Theme

// The white strip below a report page.
Clip {
    width: 800
    height: 52

    Rectangle { anchors.fill: parent; color: Theme.white }
}
