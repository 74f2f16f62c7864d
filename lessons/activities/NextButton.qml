import QtQuick

/// The green arrow in the bottom right corner, which beckons when it appears.
RoundButton {
    readonly property Look look: Look {}

    anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
    width: 76
    name: "Next"
    picture: "picture/icon-next.svg"
    color: look.green
    wanted: true
    onVisibleChanged: if (visible) beckon()
}
