import QtQuick
import Phonics.Platform
import Phonics.Theme

// The white strip below a report page, from under its lower edge to the close button's corner.
Clip {
    width: 801
    height: 54

    Rectangle { anchors.fill: parent; color: Theme.white }
}
