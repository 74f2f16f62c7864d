import QtQuick
import Phonics.Theme

// The ground of the balance, the course list and the back button.
Rectangle {
    width: 100
    height: 552
    color: Theme.sideBar
}
