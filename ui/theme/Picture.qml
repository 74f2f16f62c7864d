import QtQuick
import Phonics.Platform
import Phonics.Theme

// A picture by name, drawn at the display's own resolution.
Image {
    property string name
    property real size: 48

    width: size
    height: size
    source: Assets.picture(name)
    sourceSize.width: Math.ceil(width * Stage.pixelScale)
    sourceSize.height: Math.ceil(height * Stage.pixelScale)
}
