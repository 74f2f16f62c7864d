import QtQuick
import Phonics.Platform
import Phonics.Start
import Phonics.Theme

KeyboardBase {
    // Its owner sizes it by these bounds, which leave the keys centred at the foot of the stage.
    fixedBounds: Qt.rect(13.75, 197.5, 617.5, 200)

    Clip {
        x: 6; y: 194; width: 633; height: 210
        Rectangle { anchors.fill: parent; color: Theme.unavailable }
    }
    Clip { name: "holder"; x: 20; y: 200 }
}
