# The SIM page.
#
#  source text, Russian, English

context('MainWindow')

held('SIM 1', 'SIM 2')
tr('Operator:', 'Профиль оператора:', 'Operator profile:')
tr('Roaming', 'Роуминг', SAME)
tr('PIN-code:', 'PIN-код:', SAME)
tr('No PIN-code', 'Нет PIN-кода', SAME)
tr('Change PIN-code', 'Записать PIN-код', 'Write PIN-code')
tr('Main SIM card return interval, min', 'Возврат на главную SIM, мин', SAME)
tr('SIM card change interval, min', 'Смена SIM при ошибке, мин', SAME)
tr('Change SIM on GPIO:', 'Сменить SIM по GPIO:', SAME)
tr('Main SIM', 'Главная SIM', SAME)
tr('Work mode', 'Приоритет работы', SAME)
tr('Network mode:', 'Режим работы сети:', SAME)

# Item lists.
tr('Without operator', 'Не выбран', 'Not choosen')
tr('Off', 'Выкл', SAME)
held('GPIO1', 'GPIO2', 'GPIO3')
tr('2G preffered', '2G предпочтительно', SAME)
tr('3G preffered', '3G предпочтительно', SAME)
tr('4G preffered', '4G предпочтительно', SAME)
held('2G', '3G')
tr('4G', HELD, SAME)

# Hints: all read in Russian in both languages.
held(form('label_main_sim1', 'toolTip'), form('label_main_sim2', 'toolTip'))
absent(*[form(name, 'toolTip') for name in (
    'label_sim1_settings', 'label_sim2_settings', 'label_operator_sim1', 'label_roaming_sim1',
    'label_pin_sim1', 'label_not_change_pin1', 'label_not_change_pin2', 'label_main_sim_return_interval',
    'label_sim_change_interval', 'label_change_sim_on_gpio', 'label_main_sim', 'label_sim1_settings_2',
    'label_network_mode')])
