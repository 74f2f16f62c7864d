import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// Its place is fixed by the lesson menu; the face stands above the origin, in line with the bottom strip.
RefreshButtonBase {
    totalFrames: 2

    IconButton {
        y: -9
        label: "Refresh the lesson lights"
        picture: "counterclockwise-arrows-button"
    }
    Frame {
        on: [2]
        BusyFace { y: -9 }
    }
}
