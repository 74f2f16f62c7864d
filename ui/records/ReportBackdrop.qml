import QtQuick
import Phonics.Platform
import Phonics.Theme

// The white ground around a report page, with its title.
Clip {
    width: 924
    height: 500

    Rectangle { anchors.fill: parent; color: Theme.white }
    Picture { x: 20; y: 11; name: "bar-chart"; size: 36 }
    Caption { x: 66; y: 7; height: 44; text: "Reports"; size: 26 }
}
