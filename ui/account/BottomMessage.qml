import QtQuick
import Phonics.Platform
import Phonics.Theme

// Frame 1 is empty; from frame 2 on, an invitation to the guest rises into view and comes to rest.
Clip {
    id: message

    readonly property int lastFrame: 9
    readonly property real progress: (currentFrame - 1) / (lastFrame - 1)

    totalFrames: lastFrame
    stops: [lastFrame]

    Rectangle {
        y: 4 + 24 * (1 - message.progress) ** 2
        width: caption.width + 36
        height: 36
        radius: 18
        color: Theme.sideBar
        opacity: message.progress

        Caption { id: caption; anchors.centerIn: parent; text: "Sign in to keep track of your lessons."; size: 15; font.bold: false }
    }
}
