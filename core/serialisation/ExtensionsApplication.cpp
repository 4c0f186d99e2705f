#include "core/serialisation/ExtensionsApplication.h"

#include "core/base/Exceptions.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

std::string NomClasseException(const std::exception& AException) {
  if (const auto* LException = dynamic_cast<const Exception*>(&AException)) return LException->ClassName();
  return NomDeType(typeid(AException));
}

void JournaliserException(const std::exception& AException, const std::string& AContexte) {
  TRef<IJournalException> LJournal;
  if (TSingletonDictionnaireExtensions::TryGet(LJournal)) LJournal->JournaliserException(AException, AContexte);
}

void JournaliserMessage(const std::string& AContexte, const std::string& AMessage) {
  TRef<IJournalException> LJournal;
  if (TSingletonDictionnaireExtensions::TryGet(LJournal)) LJournal->Journaliser(AContexte, AMessage);
}

void TracerEvenementTcp(const std::string& AFormat, std::initializer_list<TValeurFormat> AArguments) {
  TRef<ITraceurEvenementsTcp> LTraceur;
  if (TSingletonDictionnaireExtensions::TryGet(LTraceur))
    LTraceur->TracerLigne(AFormat, std::span<const TValeurFormat>(AArguments.begin(), AArguments.size()));
}

TypeFormatsDuree FormatsDureeOfferts() {
  if (TSingletonDictionnaireExtensions::Get<IInformationApplication>()->GetProduit() == PVX_QV)
    return TypeFormatsDuree::Tout();
  return {FD_EnCentiemeHeure, FD_EnHeureStandard};
}

char SeparateurFormatDuree(TypeFormatDuree AFormat) {
  switch (AFormat) {
    case FD_EnHeureStandard: return 'h';
    case FD_EnHeureAvecDeuxPoints: return ':';
    case FD_EnHeureAvecPoint: return '.';
    case FD_EnCentiemeHeure:
    case FD_EnSequence: return ',';
  }
  return ',';
}

int32_t LongueurMaxNumeroNational() {
  const TypePaysDistribution LPays = TSingletonDictionnaireExtensions::Get<IInformationApplication>()->GetPaysDistribution();
  return LPays == ITALIE || LPays == ANGLETERRE ? 16 : 13;
}

bool ModeExclusifServeurEnVigueur() {
  TRef<IConsultationEtatModeExclusif> LEtat;
  return TSingletonDictionnaireExtensions::TryGet(LEtat) && LEtat->GetModeExclusifServeur();
}

}  // namespace qv
