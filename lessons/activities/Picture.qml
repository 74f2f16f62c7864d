import QtQuick
import Phonics.Platform

/// An SVG, drawn sharply at the size at which the screen shows it.
Image {
    property real size: 64

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(width * Stage.pixelScale), Math.ceil(height * Stage.pixelScale))
    fillMode: Image.PreserveAspectFit
}
