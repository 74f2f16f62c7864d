import QtQuick

/// A round button with a picture.
Tappable {
    id: button

    property alias picture: icon.source
    property alias color: plate.color

    width: 68
    height: width

    Plate { id: plate; radius: button.width / 2 }
    Picture { id: icon; anchors.centerIn: parent; size: button.width * 0.6 }
}
