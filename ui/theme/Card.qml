import QtQuick
import Phonics.Platform

// The ground of a card or a panel. It lets no tap through.
Clip {
    property alias color: surface.color

    Surface {
        id: surface

        anchors.fill: parent
        radius: 26
        color: Theme.cream
    }
}
