# The operator-profile editor and its notices.
#
#  source text, Russian, English (a comment names the code that asks)

context('EditSimProfile')

tr("ADD", "ДОБАВИТЬ", SAME)
held("APN:")
tr("Add new operator", "Добавить новый профиль", SAME)  # form; also the title of the question of `offerAddOperator`
tr("Add operator", "Добавление профиля", SAME)  # `on_toolButton_operator_add_clicked`: title of its notices
tr("DELETE", "УДАЛИТЬ", SAME)
held("DNS 1:")
held("DNS 2:")
tr("Data entry error", "Ошибка ввода данных", SAME)  # title of the notice of the field check before adding or saving
tr("Delete operator", "Удаление профиля", SAME)  # `on_toolButton_operator_delete_clicked`: title of its question and notice
held("Dialog")  # window title
tr("Do you want to add\nnew operator?", "Вы хотите добавить \nнового оператора?", SAME)  # `offerAddOperator`: question
tr("Do you want to delete\nthis operator?", "Вы действительно хотите\nудалить оператора?", SAME)  # `on_toolButton_operator_delete_clicked`: question
tr("Edit current operator", "Редактировать профиль", "Edit current profile")
tr("Edit operator", "Редактирование профиля", SAME)  # `on_toolButton_operator_save_clicked`: title of its notices
tr("Enter APN", "Введите APN", SAME)
tr("Enter DNS1", "Введите DNS1", SAME)
tr("Enter DNS2", "Введите DNS2", SAME)
tr("Enter operator", "Введите название профиля", SAME)
tr("Enter password", "Введите пароль", SAME)
tr("Enter user", "Введите логин", SAME)
tr("Fill in the fields:\nOperator and APN.", "Необходимо заполнить поля:\nОператор и APN", "Fill in the fields:\nOperator and APN")  # text of that notice
tr("Operator:", "Оператор:", SAME)
tr("Password:", "Пароль:", SAME)
tr("SAVE", "СОХРАНИТЬ", SAME)
tr("The operator has been\nadded", "Новый оператор\nбыл добавлен", SAME)  # `on_toolButton_operator_add_clicked`: notice
tr("The operator has been\nchanged", "Оператор был изменен", SAME)  # notice after a change was saved
tr("The operator has been\ndeleted", "Оператор был удален", SAME)  # notice after a deletion
tr("User:", "Логин:", SAME)
tr("WARNING:\nError enter data", "ВНИМАНИЕ:\nОшибка ввода данных", SAME)  # warning when adding or saving a profile fails
