import QtQuick

/// Anything that a child taps. It gives way under the finger.
MouseArea {
    id: tappable

    /// Whether a tap on it now brings the lesson nearer to its end. Hints and the tests go by this.
    property bool wanted
    /// Whether it is one of the answers on offer, so that a tap on it is a miss unless it is wanted.
    property bool choice
    /// How often the child has just missed. From the second miss on, what is wanted shows itself.
    property int misses
    property string name

    signal tapped

    /// Draws the eye with a few hops.
    function beckon() {
        hop.restart();
    }

    scale: pressed ? 0.94 : 1
    transform: Translate { id: lift }
    onClicked: tapped()
    // Unless it is taken as a double click, a finger's quick second tap is lost.
    onDoubleClicked: tapped()
    onMissesChanged: if (misses >= 2 && wanted) beckon()

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: tapped()

    Behavior on scale { NumberAnimation { duration: 70 } }

    SequentialAnimation {
        id: hop
        loops: 3
        NumberAnimation { target: lift; property: "y"; to: -12; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: 180; easing.type: Easing.InQuad }
    }
}
