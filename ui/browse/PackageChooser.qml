import QtQuick
import Phonics.Browse
import Phonics.Theme

// The scene beneath the package buttons, which stand in rows from the top of the screen.
PackageChooserBase {
    Picture { name: "backhand-index-pointing-up"; x: 470; y: 88; size: 84 }
    Picture { name: "owl"; x: 130; y: 236; size: 260 }

    Item {
        x: 400; y: 186

        Rectangle { x: -12; y: 62; width: 36; height: 36; radius: 5; rotation: 45; color: Theme.white }
        Rectangle { width: 430; height: 112; radius: 36; color: Theme.white }
        Caption { width: 430; height: 112; size: 38; text: "Choose your books!" }
    }

    Repeater {
        model: ["green-book", "blue-book", "orange-book"]

        Picture {
            required property int index
            required property string modelData

            name: modelData
            x: 420 + index * 122
            y: 348 + index % 2 * 14
            size: 132
            rotation: (index - 1) * 9
        }
    }
}
