#include "users/base/ParametresSaisieMotsDePasse.h"

#include "core/serialisation/DictionnaireParametres.h"
#include "core/serialisation/Parametre.h"

namespace qv {

namespace {

// A set held as bits in a Cardinal; a bit beyond the type's values gives ADefaut.
template <class E, E Dernier>
TEnsemble<E, Dernier> EnsembleDepuisBits(uint32_t ABits, TEnsemble<E, Dernier> ADefaut) {
  constexpr uint32_t LMasque = (1u << (static_cast<uint32_t>(Dernier) + 1)) - 1u;
  if ((ABits & ~LMasque) != 0) return ADefaut;
  TEnsemble<E, Dernier> L;
  L.Octets()[0] = static_cast<uint8_t>(ABits);
  return L;
}

template <class E, E Dernier>
uint32_t BitsEnsemble(const TEnsemble<E, Dernier>& AEnsemble) {
  return AEnsemble.Octets()[0];
}

TypePolitiqueChangementMotDePassePerime PolitiqueDepuisEntier(int32_t AValeur) {
  return AValeur >= PCMPP_Aucune && AValeur <= PCMMP_ForcerChangement ? static_cast<TypePolitiqueChangementMotDePassePerime>(AValeur)
                                                                      : PCMPP_Aucune;
}

}  // namespace

TypeOptionsGenerationMotDePasse TParametresSaisieMotsDePasse::OptionsParDefaut() {
  return TypeOptionsGenerationMotDePasse{OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                         OGMDP_AvecMelangeMinusculeMajuscule};
}

TypeModesGestionDoubleAuthentification TParametresSaisieMotsDePasse::ModesParDefaut() {
  return TypeModesGestionDoubleAuthentification{MGDA_Inactive, MGDA_NotificationSeulement, MGDA_SaisieCodePIN};
}

void TParametresSaisieMotsDePasse::ValeursParDefaut() {
  FTailleMinMotDePasse = KTailleMinMotDePasseMinimale;
  FOptionsGenerationMotDePasse = OptionsParDefaut();
  FDureeMaximumMotDePasse = 330;
  FPolitiqueChangementMotDePassePerime = PCMPP_Aucune;
  FActiverEnvoiCodePINParSMS = false;
  FModesDoubleAuthentification = ModesParDefaut();
  FAutoriserReInitialisationCodePIN = true;
}

void TParametresSaisieMotsDePasse::SetTailleMinMotDePasse(int32_t AValeur) {
  Changer(FTailleMinMotDePasse, AValeur, KCmdTailleMinMotDePasse,
          [](int32_t V) { return CreerParametreInteger(V, "ATailleMinMotDePasse"); });
}

void TParametresSaisieMotsDePasse::SetOptionsGenerationMotDePasse(TypeOptionsGenerationMotDePasse AValeur) {
  Changer(FOptionsGenerationMotDePasse, AValeur, KCmdOptionsGenerationMotDePasse,
          [](const TypeOptionsGenerationMotDePasse& V) {
            return CreerParametreCardinal(BitsEnsemble(V), "AOptionsGenerationMotDePasse");
          });
}

void TParametresSaisieMotsDePasse::SetDureeMaximumMotDePasse(int32_t AValeur) {
  Changer(FDureeMaximumMotDePasse, AValeur, KCmdDureeMaximumMotDePasse,
          [](int32_t V) { return CreerParametreInteger(V, "ADureeMaximumMotDePasse"); });
}

void TParametresSaisieMotsDePasse::SetPolitiqueChangementMotDePassePerime(TypePolitiqueChangementMotDePassePerime AValeur) {
  Changer(FPolitiqueChangementMotDePassePerime, AValeur, KCmdPolitiqueChangementMotDePassePerime,
          [](TypePolitiqueChangementMotDePassePerime V) {
            return CreerParametreInteger(static_cast<int32_t>(V), "APolitiqueChangementMotDePassePerime");
          });
}

void TParametresSaisieMotsDePasse::SetActiverEnvoiCodePINParSMS(bool AValeur) {
  Changer(FActiverEnvoiCodePINParSMS, AValeur, KCmdActiverEnvoiCodePINParSMS,
          [](bool V) { return CreerParametreBooleen(V, "AActiverEnvoiCodePINParSMS"); });
}

void TParametresSaisieMotsDePasse::SetModesDoubleAuthentification(TypeModesGestionDoubleAuthentification AValeur) {
  Changer(FModesDoubleAuthentification, AValeur, KCmdModesDoubleAuthentification,
          [](const TypeModesGestionDoubleAuthentification& V) {
            return CreerParametreCardinal(BitsEnsemble(V), "AModesDoubleAuthentification");
          });
}

void TParametresSaisieMotsDePasse::SetAutoriserReInitialisationCodePIN(bool AValeur) {
  Changer(FAutoriserReInitialisationCodePIN, AValeur, KCmdAutoriserReInitialisationCodePIN,
          [](bool V) { return CreerParametreBooleen(V, "AAutoriserReInitialisationCodePIN"); });
}

void TParametresSaisieMotsDePasse::AppliquerCommande(int32_t ANumero, const TDictionnaireParametres& AParametres) {
  switch (ANumero) {
    case KCmdTailleMinMotDePasse: SetTailleMinMotDePasse(AParametres.GetInteger("ATailleMinMotDePasse")); break;
    case KCmdOptionsGenerationMotDePasse:
      SetOptionsGenerationMotDePasse(
          EnsembleDepuisBits(AParametres.GetCardinal("AOptionsGenerationMotDePasse"), FOptionsGenerationMotDePasse));
      break;
    case KCmdDureeMaximumMotDePasse: SetDureeMaximumMotDePasse(AParametres.GetInteger("ADureeMaximumMotDePasse")); break;
    case KCmdPolitiqueChangementMotDePassePerime:
      SetPolitiqueChangementMotDePassePerime(
          PolitiqueDepuisEntier(AParametres.GetInteger("APolitiqueChangementMotDePassePerime")));
      break;
    case KCmdActiverEnvoiCodePINParSMS: SetActiverEnvoiCodePINParSMS(AParametres.GetBooleen("AActiverEnvoiCodePINParSMS")); break;
    case KCmdModesDoubleAuthentification:
      SetModesDoubleAuthentification(
          EnsembleDepuisBits(AParametres.GetCardinal("AModesDoubleAuthentification"), FModesDoubleAuthentification));
      break;
    case KCmdAutoriserReInitialisationCodePIN:
      SetAutoriserReInitialisationCodePIN(AParametres.GetBooleen("AAutoriserReInitialisationCodePIN"));
      break;
    default: break;
  }
}

void TParametresSaisieMotsDePasse::Ecrire(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(FTailleMinMotDePasse);
  AFormateur.EcrireCardinal(BitsEnsemble(FOptionsGenerationMotDePasse));
  AFormateur.EcrireInteger(FDureeMaximumMotDePasse);
  AFormateur.EcrireInteger(static_cast<int32_t>(FPolitiqueChangementMotDePassePerime));
  AFormateur.EcrireBoolean(FActiverEnvoiCodePINParSMS);
  AFormateur.EcrireCardinal(BitsEnsemble(FModesDoubleAuthentification));
  AFormateur.EcrireBoolean(FAutoriserReInitialisationCodePIN);
}

void TParametresSaisieMotsDePasse::Lire(IFormatter& AFormateur) {
  FTailleMinMotDePasse = AFormateur.LireInteger();
  FOptionsGenerationMotDePasse = EnsembleDepuisBits(AFormateur.LireCardinal(), OptionsParDefaut());
  FDureeMaximumMotDePasse = AFormateur.LireInteger();
  FPolitiqueChangementMotDePassePerime = PolitiqueDepuisEntier(AFormateur.LireInteger());
  FActiverEnvoiCodePINParSMS = AFormateur.LireBoolean();
  FModesDoubleAuthentification = EnsembleDepuisBits(AFormateur.LireCardinal(), ModesParDefaut());
  FAutoriserReInitialisationCodePIN = AFormateur.LireBoolean();
}

// ---- stored form

TZudParametresSaisieMotsDePasse::TZudParametresSaisieMotsDePasse(TZurUrizTrans* ABase,
                                                                 TParametresSaisieMotsDePasse* AParametres)
    : TZudParametresBase(ABase, "PSM", AParametres), FBaseUTI(ABase), FPolitique(AParametres) {}

void TZudParametresSaisieMotsDePasse::Ecrire(IFormatter& AFormateur) {
  EcrireEntete(AFormateur);
  FPolitique->Ecrire(AFormateur);
}

void TZudParametresSaisieMotsDePasse::Lire(IFormatter& AFormateur) {
  LireEntete(AFormateur);
  const TypeVersion LVersion = FBaseUTI ? FBaseUTI->VersionBase() : TypeVersion{};
  const TypeVersion LVersionLue = FBaseUTI ? FBaseUTI->VersionBaseLue() : TypeVersion{};
  LireSelonVersion(AFormateur, LVersion, LVersionLue);
}

void TZudParametresSaisieMotsDePasse::LireSelonVersion(IFormatter& AFormateur, const TypeVersion& AVersion,
                                                        const TypeVersion& AVersionLue) {
  TParametresSaisieMotsDePasse& P = *FPolitique;
  const auto Options = [&] { return EnsembleDepuisBits(AFormateur.LireCardinal(), P.GetOptionsGenerationMotDePasse()); };
  const auto Modes = [&] { return EnsembleDepuisBits(AFormateur.LireCardinal(), P.GetModesDoubleAuthentification()); };
  if (AVersion >= TypeVersion::Create({8, 0, 7})) {
    P.Lire(AFormateur);
  } else {
    P.SetTailleMinMotDePasse(AFormateur.LireInteger());
    P.SetOptionsGenerationMotDePasse(Options());
    if (AVersion >= TypeVersion::Create({8, 0, 1})) {
      P.SetDureeMaximumMotDePasse(AFormateur.LireInteger());
      P.SetPolitiqueChangementMotDePassePerime(PolitiqueDepuisEntier(AFormateur.LireInteger()));
      P.SetActiverEnvoiCodePINParSMS(AFormateur.LireBoolean());
      P.SetModesDoubleAuthentification(Modes());
    } else if (AVersion >= TypeVersion::Create({6, 0, 1})) {
      P.SetDureeMaximumMotDePasse(AFormateur.LireInteger());
      (void)AFormateur.LireBoolean();
      if (AVersion >= TypeVersion::Create({8, 0, 0})) {
        P.SetActiverEnvoiCodePINParSMS(AFormateur.LireBoolean());
        TypeModesGestionDoubleAuthentification LModes = Modes();
        // A policy that offered "not chosen yet" as a mode predates the modes users choose from.
        if (LModes.Contient(MGDA_PasEncoreChoisi)) LModes = TParametresSaisieMotsDePasse::ModesParDefaut();
        P.SetModesDoubleAuthentification(LModes);
      }
    }
  }
  if (P.GetTailleMinMotDePasse() < KTailleMinMotDePasseMinimale) P.SetTailleMinMotDePasse(KTailleMinMotDePasseMinimale);
  if (AVersionLue < TypeVersion::Create({5, 0, 2}))
    P.SetOptionsGenerationMotDePasse(P.GetOptionsGenerationMotDePasse() + TParametresSaisieMotsDePasse::OptionsParDefaut());
}

}  // namespace qv
