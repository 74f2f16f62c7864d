import QtQuick
import Phonics.Browse

BookCoverIconBase {
    property string label

    width: 100
    height: 100
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()
}
