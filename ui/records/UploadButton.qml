import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

UploadButtonBase {
    totalFrames: 4
    labels: ({ uploadstart: 2 })

    IconButton {
        label: "Send the study plans"
        picture: "outbox-tray"
    }
    Frame {
        on: ["uploadstart"]
        BusyFace {}
    }
}
