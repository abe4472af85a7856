# The message dialog: its form (buttons, fixed texts of its pages, sample
# titles and texts that the dialog replaces) and the title of its error kind.
#
#  source text, Russian, English (a comment names the code that asks)

context('DialogWindow')

tr("&OK", SAME, SAME)
held(form('label_not_supported_text', 'text'))   # formatted, with a link
tr("ACTIVATE", "АКТИВИРОВАТЬ", SAME)
tr("CANCEL", "ОТМЕНА", SAME)
held("COM13")
tr("Default settings", "Настройки по умолчанию", SAME)
held("Dialog")  # window title
tr("Enable interface converter mode?", "Активировать режим\nпреобразователя интерфейсов?", SAME)
tr("Error", "Ошибка", SAME)  # fixed title of the error kind of the message dialog
tr("FIND DEVICE", "НАЙТИ МОДЕМ", SAME)
tr("Failed to connect", "Подключение не удалось", SAME)
tr("If you enable this feature, \nTarvelo will not work with \nthe modem. To resume the program, \na full restart of the modem \nis required", "При включении этой функции программа\nTarvelo не сможет работать с\nмодемом. Для возобновления работы\nпрограммы потребуется полный\nперезапуск модема.", "If you enable this feature, \nTarvelo will not work with \nthe modem. To resume the program, \na full restart of the modem \nis required.")
tr("Interface converter", "Преобразователь интерфейсов", SAME)
tr("Interface converter mode enabled", "Включен режим \nпреобразователя интерфейсов", SAME)
tr("NO", "НЕТ", SAME)
held("OK")
tr("PASS", "ПРОПУСТИТЬ", SAME)
tr("Restart is performed by turning off\nthe power of the modem, including \nthrough the USB cable", "Перезапуск осуществляется путём\nотключения питания модема, в том\nчисле через USB-кабель.", "Restart is performed by turning off\nthe power of the modem, including \nthrough the USB cable.")
tr("The operator profile is not configured.\nGo to operator selection?", "Профиль оператора не настроен.\nПерейти к выбору оператора?", SAME)
tr("To return the modem to normal mode, \nperform a full power reset. \nThe transition to the configuration\nmode will be carried out after the \nmodem is reconnected", "Для возврата модема в обычный режим\nвыполните его полную перезагрузку\nпо питанию. Переход в режим настройки \nбудет осуществлен после \nпереобнаружения модема.", "To return the modem to normal mode, \nperform a full power reset. \nThe transition to the configuration\nmode will be carried out after the \nmodem is reconnected.")
tr("To work with devices \nconnected to the modem, use:", "Для работы с приборами,\nподключенными к модему, используйте:", SAME)
tr("UPDATE", "ОБНОВИТЬ", "      UPDATE")
tr("Warning", "Внимание", SAME)
tr("YES", "ДА", SAME)
held("header")
held("Найдена новая версия прошивки\nмодема. Выполнить обновление?")
held("Настройки записаны с ошибками\n(количество ошибок: 250).\nИнформация об ошибках находится\nв разделе LOG.")
held("Файл с настройками успешно\nзагружен в программу")
