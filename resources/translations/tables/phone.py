# The phone book page.
#
#  source text, Russian, English

context('MainWindow')

tr('Phone No', 'Тел. номер', SAME)
tr('Note', 'Заметка', SAME)
tr('Groups of phone numbers', 'Группы номеров', SAME)
tr('Enter note', 'Введите заметку', SAME)
tr('Enter phone number', 'Введите номер', SAME)
held(*[str(n) for n in range(1, 15)])   # the group columns

# Hints: all read in Russian in both languages. Only the English catalogue
# knows the row buttons' hint.
tr(form('toolButton_number_row_group_1', 'toolTip'), ABSENT, HELD)
absent(*[form(name, 'toolTip') for name in ('label_phone_no', 'label_phone_no_names', 'label_phone_no_2')])
