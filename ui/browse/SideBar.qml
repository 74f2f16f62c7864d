import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

// Frame 1 is closed and frame 2 open.
SideBarBase {
    id: bar

    // It looks like a small handle on the column's edge, and takes taps well beyond that.
    component Handle: Clip {
        id: handle

        property string label
        property alias glyph: sign.kind
        property alias faceX: face.x

        y: 398; width: 64; height: 64
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: activate()

        Surface {
            id: face

            y: 8; width: 24; height: 48; radius: 10
            sunken: handle.pressed

            Glyph { id: sign; anchors.centerIn: parent; size: 13; color: Theme.quietInk }
        }
    }

    totalFrames: 2

    SideColumn { visible: bar.currentFrame === 2 }
    BannerArea { name: "advertmv"; x: 8; y: 352; width: 84; height: 48; solid: false; visible: bar.currentFrame === 2 }
    Frame {
        on: [1]
        Handle { name: "activatesidebar"; label: "Show the side bar"; glyph: "right"; faceX: -3 }
    }
    Frame {
        on: [2]
        Handle { name: "activatesidebar2"; label: "Hide the side bar"; glyph: "left"; x: 52; faceX: 34 }
    }
}
