#include "app/server/InstanciateurPlanningServeur.h"

#include "model/basefiles/ZudDatabaseFormatter.h"

namespace qv {

namespace {
// The interlocutor kinds of the program and of its bases.
constexpr int32_t KGenreInterlocuteurPublic = 1;
constexpr int32_t KGenreInterlocuteurBase = 2;
}  // namespace

TInstanciateurPlanningServeur::TInstanciateurPlanningServeur(TypeApplicationZurUriz AApplication, TypeComposantsBaseQV AComposants,
                                                             TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                                                             TRef<INotifieurEventImpactantSession> ANotifieurSession)
    : TCustomInstanciateurBase(nullptr, std::move(AApplication), nullptr),
      FComposants(std::move(AComposants)),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)),
      FPublic(InterfaceDe<IInterlocuteurRoutable>(Creer<TInterlocuteurLocal>(KGenreInterlocuteurPublic))) {}

void TInstanciateurPlanningServeur::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  ABaseXi = Creer<TBaseXiQV>(ANumero, FAccesseurSession, FNotifieurSession, FComposants);
  AZurUriz = Creer<TZurUriz>(ANumero, ABaseXi, 0u, Application(), ".qvb", ListeZudFormatterClassQV(),
                             TRef<IPersonnalisationZurUriz>(this));
  AZurUriz->AffecterInterlocuteur(InterfaceDe<IInterlocuteurRoutable>(Creer<TInterlocuteurLocal>(KGenreInterlocuteurBase)));
}

}  // namespace qv
