import QtQuick
import Phonics.Platform
import Phonics.Theme

// Binds the lessons of one group together.
Clip {
    width: 80

    Rectangle { anchors.fill: parent; radius: 16; color: Theme.groupBar }
}
