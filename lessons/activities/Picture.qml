import QtQuick
import Phonics.Platform

/// An SVG, drawn sharply at the size at which the screen shows it.
Image {
    property real size: 64

    width: size
    height: size
    sourceSize.width: Math.ceil(width * Stage.pixelScale)
    sourceSize.height: Math.ceil(height * Stage.pixelScale)
    fillMode: Image.PreserveAspectFit
}
