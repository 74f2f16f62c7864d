import QtQuick
import Phonics.Platform
import Phonics.Theme

// fetchfailed: tells for a while that a refresh could not fetch the marks. It stands above the bottom strip,
// its right edge at its origin, and lets every tap through to what lies beneath.
Clip {
    enabled: false
    visible: false

    Rectangle {
        x: -width; y: -height
        width: note.width + 32; height: note.implicitHeight + 18
        radius: 14
        color: Theme.ink

        Caption {
            id: note
            anchors.centerIn: parent
            size: 15
            color: Theme.white
            font.bold: false
            fontSizeMode: Text.FixedSize
            text: "The marks could not be fetched.\nCheck your connection and try again."
        }
    }
}
