import QtQuick
import Phonics.Browse
import Phonics.Theme

ExitConfirmationBase {
    x: 292
    y: 110

    Card {
        width: 440; height: 320

        Rectangle { anchors.fill: parent; radius: 26; color: "transparent"; border { width: 3; color: Theme.outline } }
        Picture { name: "waving-hand"; x: 164; y: 28; size: 112 }
        Caption { x: 20; y: 152; width: 400; height: 52; size: 30; text: "Leave Phonics?" }
    }
    Button { name: "Exit_but"; label: "Exit"; x: 32; y: 224; width: 180; height: 64; size: 24; color: Theme.red }
    Button { name: "cancel_but"; label: "Stay"; x: 228; y: 224; width: 180; height: 64; size: 24; color: Theme.green }
}
