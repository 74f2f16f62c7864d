import QtQuick
import Phonics.Platform
import Phonics.Theme

// Objects start in the order in which they stand here: the account controller loads the user, the class chooser
// picks the class, and only then do the menu's lights read their rows. Depth is set apart from that, by z.
Item {
    // Accounts

    // Teaching records

    // The lesson menu

    // Browsing
}
